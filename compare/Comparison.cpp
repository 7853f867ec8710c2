#include "Comparison.h"

#include "AreaTable.h"
#include "Ausgabe.h"
#include "LineDiff.h"
#include "Memo.h"
#include "User.h"

namespace {

constexpr const char* SectionName = "UserSoftware";

} // namespace

TComparison::TComparison(const TCompareOptions& options) : Opts(options) {}

bool TComparison::Build(TSide side, TMemoryStream& stream) {
    Current = side;
    Equal = -1;
    stream.Seek(0);
    try {
        const bool built = Image(side).Read(stream, SectionName);
        Found[side] = true;
        return built;
    } catch (const E_ErrorStr&) {
        Found[side] = false;
        return false;
    }
}

bool TComparison::ImagesEqual() {
    if (Equal < 0)
        Equal = BytesChanged(OldImage.AddrStart(), OldImage.AddrEnd()) == 0 ? 1 : 0;
    return Equal == 1;
}

std::size_t TComparison::BytesChanged(std::uint32_t first, std::uint32_t last) {
    std::size_t changed = 0;
    for (std::uint32_t address = first; address <= last; ++address)
        changed += OldImage.GetByte(address) != NewImage.GetByte(address) ? 1 : 0;
    return changed;
}

std::vector<std::string> TComparison::List(TSide side, int row, bool& ended) {
    Current = side;
    TMemo memo;
    TAusgabe ausgabe(&memo);
    TUser user(&ausgabe);
    ended = false;
    try {
        AreaTable[static_cast<std::size_t>(row - 1)].List(user, Image(side), Opts.Dump);
    } catch (const E_ErrorStr&) {
        ended = true;
    }
    return memo.Lines();
}

TAreaDiff TComparison::CompareRow(int row) {
    TAreaDiff diff;
    diff.Row = row;
    const TAreaBounds* area = AreaTable[static_cast<std::size_t>(row - 1)].Area;
    if (area == nullptr || ImagesEqual())
        return diff;
    diff.BytesChanged = BytesChanged(area->First, area->Last);
    const std::vector<std::string> oldLines = List(Old, row, diff.OldEnded);
    const std::vector<std::string> newLines = List(New, row, diff.NewEnded);
    diff.Hunks = TLineDiff::Hunks(oldLines, newLines, Opts.Context);
    for (const THunk& hunk : diff.Hunks)
        for (const TDiffLine& line : hunk.Lines) {
            diff.LinesRemoved += line.Mark == '-' ? 1 : 0;
            diff.LinesAdded += line.Mark == '+' ? 1 : 0;
        }
    diff.Differs = diff.BytesChanged != 0 || !diff.Hunks.empty() || diff.OldEnded != diff.NewEnded;
    return diff;
}

std::vector<TAreaDiff> TComparison::CompareRows(const std::vector<bool>& selected) {
    std::vector<TAreaDiff> diffs;
    for (std::size_t i = 0; i < selected.size() && i < AreaTable.size(); ++i)
        if (selected[i])
            diffs.push_back(CompareRow(static_cast<int>(i) + 1));
    return diffs;
}
