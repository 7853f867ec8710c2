#include "CompareRun.h"

#include "AreaTable.h"

bool TCompareRun::TResult::Trouble() const {
    if (Problems[0] != TInputCheck::None || Problems[1] != TInputCheck::None || !Reports.empty() || !Compared)
        return true;
    for (const TAreaDiff& area : Areas)
        if (area.OldEnded || area.NewEnded)
            return true;
    return false;
}

bool TCompareRun::TResult::Differs() const {
    for (const TAreaDiff& area : Areas)
        if (area.Differs)
            return true;
    return false;
}

TCompareRun::TResult TCompareRun::Run(const std::string& oldPath, const std::string& newPath,
                                      const TCompareOptions& options) {
    TResult result;
    result.Paths[0] = oldPath;
    result.Paths[1] = newPath;
    TComparison comparison(options);
    TErrorReport::TScope scope([&result, &comparison](const TErrorReport::TShown& shown) {
        result.Reports.push_back({comparison.Building(), shown});
    });
    TMemoryStream streams[2];
    bool found = true;
    for (const TComparison::TSide side : {TComparison::Old, TComparison::New}) {
        if (!streams[side].LoadFromFile(result.Paths[side])) {
            result.Problems[side] = TInputCheck::Check(result.Paths[side]);
            if (result.Problems[side] == TInputCheck::None)
                result.Problems[side] = TInputCheck::Unreadable;
            found = false;
            continue;
        }
        comparison.Build(side, streams[side]);
        found = found && comparison.SectionFound(side);
    }
    if (!found)
        return result;
    for (const TAreaRow& row : AreaTable)
        if (row.Area != nullptr)
            result.Areas.push_back(comparison.CompareRow(row.Row));
    result.Compared = true;
    return result;
}
