#pragma once

#include "HexFileData.h"
#include "LineSqueeze.h"
#include "ListingOptions.h"
#include "Memo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The listing sink: every listing line leaves the listing generator here and
// is appended to the memo.
//
//   TAusgabe ausgabe(&memo);                       // clears the memo
//   ausgabe.Zeile("Adress-Tabelle", TLineInfo::Of(TLineInfo::TKind::Title));
//   ausgabe.Dump("User-Data", image, 0x70000, 0x7122F);
//
// With options (ListingOptions.h) the dump lines gain characters or show unwritten
// bytes, and lines may pass through a squeeze (LineSqueeze.h) on their way to the memo;
// call Finish at the end of each listing so that a squeezed run is closed.
class TAusgabe {
public:
    explicit TAusgabe(TMemo* memo);
    ~TAusgabe();

    void SetOptions(const TListingOptions& options);
    const TListingOptions& Options() const { return Opts; }

    // Appends the text as one line, unchanged, with what the line shows; an empty text is an empty line.
    void Zeile(std::string_view text, const TLineInfo& info);
    // Title line, 8 bytes a line "%06lX:" + " %02X"..., padded to 31 characters (DumpLayout.h), then an
    // empty line.
    // A read outside the image window leaves at once; the lines written so far stay.
    void Dump(std::string_view title, const THexFileData& data, std::uint32_t dwStart, std::uint32_t dwEnd);
    // The end of a listing: writes the lines a squeeze holds back. Nothing to do without squeeze.
    void Finish();

private:
    void AppendFields(const THexFileData& data, std::uint32_t dwAddr, std::uint32_t n);

    TMemo* Memo;
    TListingOptions Opts;
    std::unique_ptr<TLineSqueeze> Squeeze;
    std::string Line; // reused for every dump line
};
