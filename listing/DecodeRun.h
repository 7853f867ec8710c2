#pragma once

#include "Ausgabe.h"
#include "HexFileData.h"
#include "Memo.h"
#include "User.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the Start button sets off: load the input file, empty the memo, build
// the image once and list every selected row of the area table from it.
//
//   TDecodeRun run(fileData, user, memo);
//   TDecodeRun::TSelection rows{};  rows[2] = true;     // row 3, ObjektTabelle
//   run.Run("/path/geraet.x19", rows, /*dump*/ false);  // may throw E_ErrorStr
//
// An E_ErrorStr from a missing section or a read outside the image window
// leaves Run; the lines listed before it stay in the memo.
class TDecodeRun {
public:
    static constexpr int AreaCount = 21;
    using TSelection = std::array<bool, AreaCount>; // index 0 is row 1 of the area table

    TDecodeRun(THexFileData& fileData, TUser& user, TMemo& memo);

    // Regular files only; anything else leaves an empty stream. Never reports; memory that
    // cannot be had for the file (std::bad_alloc) leaves to the caller.
    bool LoadFile(const std::string& path);
    void ListSelectedArea(const TSelection& selected, bool dump);
    // Each range as a dump (TUser::Bereich), in the order given, from the image the areas were
    // listed from (built once a stream, its reports shown again for each area and range).
    void ListRanges(const std::vector<TAddressRange>& ranges);
    void Run(const std::string& path, const TSelection& selected, bool dump);

    // The stream of the latest LoadFile (null before the first); callers may fill it themselves.
    TMemoryStream* MemoryStream() { return Stream.get(); }
    TMemoryStream& NewMemoryStream();

    // Where no area holds an address: the memo emptied, the image built anew and
    // the 256 bytes around the address dumped; gives the dumped range.
    std::pair<std::uint32_t, std::uint32_t> ListAround(TAusgabe& ausgabe, std::uint32_t address);
    // The number of the input file's line that holds the record read last (counted from 1; 0 before a load).
    std::size_t RecordLine() const;

private:
    std::vector<TErrorReport::TShown> BuildImage();
    void ReadyImage();

    THexFileData& FileData;
    TUser& User;
    TMemo& Memo;
    std::unique_ptr<TMemoryStream> Stream;
    std::optional<std::vector<TErrorReport::TShown>> Built; // the reports of the image's build
};
