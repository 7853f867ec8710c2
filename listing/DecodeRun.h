#pragma once

#include "HexFileData.h"
#include "Memo.h"
#include "User.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// What the Start button sets off: load the input file, empty the memo, list
// every selected row of the area table from a freshly built image.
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

    // Regular files only; anything else leaves an empty stream. Never reports.
    bool LoadFile(const std::string& path);
    void ListSelectedArea(const TSelection& selected, bool dump);
    // Each range as a dump (TUser::Bereich), in the order given, each from a freshly built image.
    void ListRanges(const std::vector<TAddressRange>& ranges);
    void Run(const std::string& path, const TSelection& selected, bool dump);

    // The stream of the latest LoadFile (null before the first); callers may fill it themselves.
    TMemoryStream* MemoryStream() { return Stream.get(); }
    TMemoryStream& NewMemoryStream();

private:
    void ListRow(int row, bool dump);

    THexFileData& FileData;
    TUser& User;
    TMemo& Memo;
    std::unique_ptr<TMemoryStream> Stream;
};
