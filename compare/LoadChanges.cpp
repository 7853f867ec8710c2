#include "LoadChanges.h"

#include "AreaTable.h"
#include "ComparedFiles.h"
#include "Comparison.h"
#include "ErrorReport.h"
#include "MemoryStream.h"

#include <algorithm>
#include <utility>

namespace {

bool InSomeArea(std::uint32_t address) {
    return AreaRowHolding(address) != 0;
}

// The window's bytes outside every area; with the unwritten bytes shown, a byte that only one side wrote
// counts too.
std::size_t BytesChangedOutsideTheAreas(const TComparison& comparison, bool gaps) {
    const THexFileData& before = comparison.Image(TComparison::Old);
    const THexFileData& after = comparison.Image(TComparison::New);
    if (!before.HasData() || !after.HasData())
        return 0;
    std::size_t changed = 0;
    for (std::uint32_t i = 0; i < before.BufferSize(); ++i) {
        const std::uint32_t address = before.AddrStart() + i;
        const bool written = gaps && before.IsWritten(address) != after.IsWritten(address);
        if ((before.Data()[i] != after.Data()[i] || written) && !InSomeArea(address))
            ++changed;
    }
    return changed;
}

} // namespace

TLoadChanges TLoadChanges::Compare(std::string_view before, std::string_view after,
                                   const std::string& beforeName, const std::string& afterName,
                                   const TCompareOptions& options) {
    TCompareRun::TResult result;
    result.Paths[0] = beforeName;
    result.Paths[1] = afterName;
    TComparedFiles loads(options);
    TErrorReport::TScope scope([&result, &loads](const TErrorReport::TShown& shown) {
        result.Reports.push_back(TCompareRun::Recorded(loads, shown));
    });
    loads.LoadAndBuild([&](TComparison::TSide side, TMemoryStream& stream) {
        stream.Assign(side == TComparison::Old ? before : after);
        return true;
    });
    if (!loads.Comparable())
        return {std::move(result), 0};
    TComparison& comparison = loads.Comparison();
    const std::size_t outside =
        comparison.ImagesEqual() ? 0 : BytesChangedOutsideTheAreas(comparison, options.Listing.Gaps);
    result.Areas = loads.CompareEveryArea();
    result.Compared = true;
    return {std::move(result), outside};
}

TLoadChanges::TLoadChanges(TCompareRun::TResult result, std::size_t outsideBytes)
    : Comparison(std::move(result)), Areas(AreaTable.size()),
      Whole(Comparison.Compared && Comparison.Reports.empty()),
      AreaBytesChanged(TAreaDiff::TotalBytes(Comparison.Areas)), OutsideBytesChanged(outsideBytes) {
    for (const TAreaDiff& diff : Comparison.Areas) {
        if (diff.Row < 1 || static_cast<std::size_t>(diff.Row) > Areas.size())
            continue;
        TArea& area = Areas[static_cast<std::size_t>(diff.Row - 1)];
        area = FromDiff(diff);
        TotalLines += area.Lines;
        Changed += area.Differs ? 1 : 0;
    }
}

// Walks the hunks along the new listing: a context line and an added line take a place in it, a
// removed line does not.
TLoadChanges::TArea TLoadChanges::FromDiff(const TAreaDiff& diff) {
    TArea area;
    area.Differs = diff.Differs;
    area.Lines = diff.LinesChanged();
    area.Bytes = diff.BytesChanged;
    for (const THunk& hunk : diff.Hunks) {
        std::size_t line = hunk.NewStart > 0 ? hunk.NewStart - 1 : 0;
        bool inChange = false;
        for (const TDiffLine& diffLine : hunk.Lines) {
            const bool change = diffLine.Mark != ' ';
            if (change && !inChange)
                area.Starts.push_back(line);
            inChange = change;
            if (diffLine.Mark == '+')
                area.Marked.push_back(line);
            if (diffLine.Mark != '-')
                ++line;
        }
    }
    return area;
}

const TLoadChanges::TArea& TLoadChanges::Area(int row) const {
    static const TArea none;
    return row >= 1 && static_cast<std::size_t>(row) <= Areas.size()
               ? Areas[static_cast<std::size_t>(row - 1)]
               : none;
}

int TLoadChanges::NextArea(int row) const {
    for (int next = std::max(row + 1, 1); static_cast<std::size_t>(next) <= Areas.size(); ++next)
        if (Areas[static_cast<std::size_t>(next - 1)].Differs)
            return next;
    return 0;
}

int TLoadChanges::PreviousArea(int row) const {
    for (int previous = std::min(row - 1, static_cast<int>(Areas.size())); previous >= 1; --previous)
        if (Areas[static_cast<std::size_t>(previous - 1)].Differs)
            return previous;
    return 0;
}

std::size_t TLoadChanges::NextChange(int row, std::size_t line) const {
    const std::vector<std::size_t>& starts = Starts(row);
    const auto next = std::upper_bound(starts.begin(), starts.end(), line);
    return next == starts.end() ? None : *next;
}

std::size_t TLoadChanges::PreviousChange(int row, std::size_t line) const {
    const std::vector<std::size_t>& starts = Starts(row);
    const auto next = std::lower_bound(starts.begin(), starts.end(), line);
    return next == starts.begin() ? None : *(next - 1);
}
