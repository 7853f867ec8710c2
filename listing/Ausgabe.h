#pragma once

#include "HexFileData.h"
#include "Memo.h"

#include <cstdint>
#include <string>
#include <string_view>

// The listing sink: every listing line leaves the listing generator here and
// is appended to the memo.
//
//   TAusgabe ausgabe(&memo);                       // clears the memo
//   ausgabe.Zeile("Adress-Tabelle");
//   ausgabe.Dump("User-Data", image, 0x70000, 0x7122F);
class TAusgabe {
public:
    explicit TAusgabe(TMemo* memo);

    // Appends the text as one line, unchanged; an empty text is an empty line.
    void Zeile(std::string_view text);
    // Title line, 8 bytes a line "%06lX:" + " %02X"..., padded to 31 characters, then an empty line.
    // A read outside the image window leaves at once; the lines written so far stay.
    void Dump(std::string_view title, THexFileData& data, std::uint32_t dwStart, std::uint32_t dwEnd);

private:
    TMemo* Memo;
    std::string Line; // reused for every dump line
};
