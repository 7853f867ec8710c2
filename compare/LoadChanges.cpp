/*
 * Keeps the result of one comparison by table row, with each row's counts and runs of changes and
 * the totals. The constructor works all of it out; the other methods only look up a row or step
 * between areas.
 */
#include "LoadChanges.h"

#include "AreaTable.h"
#include "ChangeRuns.h"

#include <utility>

TLoadChanges TLoadChanges::Compare(std::string_view before, std::string_view after,
                                   const std::string& beforeName, const std::string& afterName,
                                   const TCompareOptions& options) {
    return TLoadChanges(TCompareRun::Run({beforeName, before}, {afterName, after}, options));
}

// Whole and AreaBytesChanged read Comparison, so it has to be declared ahead of them in the class.
TLoadChanges::TLoadChanges(TCompareRun::TResult result)
    : Comparison(std::move(result)), Areas(AreaTable.size()),
      Whole(Comparison.Compared && Comparison.Reports.empty()),
      AreaBytesChanged(TAreaDiff::TotalBytes(Comparison.Areas)) {
    for (const TAreaDiff& diff : Comparison.Areas) {
        if (diff.Row < 1 || static_cast<std::size_t>(diff.Row) > Areas.size())
            continue;
        TArea& area = Areas[static_cast<std::size_t>(diff.Row - 1)];
        area = {diff.Differs, diff.LinesChanged(), diff.BytesChanged, TChangeRuns(diff)};
        TotalLines += area.Lines;
        Changed += area.Differs ? 1 : 0;
    }
    // Rows without a change are added too, so that a step's index stays the row less 1.
    for (const TArea& area : Areas)
        AreaSteps.Add(area.Differs, area.Runs.NewLines());
}

const TLoadChanges::TArea& TLoadChanges::Area(int row) const {
    // Static, so that the reference returned for a row outside the table stays valid.
    static const TArea none;
    return row >= 1 && static_cast<std::size_t>(row) <= Areas.size()
               ? Areas[static_cast<std::size_t>(row - 1)]
               : none;
}

// Rows count from 1 and steps from 0, hence the shift both ways; a step of -1 becomes row 0.
int TLoadChanges::NextArea(int row) const {
    return AreaSteps.NextArea(row - 1) + 1;
}

int TLoadChanges::PreviousArea(int row) const {
    return AreaSteps.PreviousArea(row - 1) + 1;
}
