#pragma once

#include "AreaDiff.h"
#include "ChangeRuns.h"
#include "ChangeSteps.h"
#include "CompareOptions.h"
#include "CompareRun.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What changed between two loads of one file (the text listed before and the text
// listed now), found as the compare window finds it (TCompareRun): both texts built,
// every area of the table listed from both images and compared line by line, the bytes
// within each area's bounds and within the whole image window counted. The window marks
// the changed lines of the area it lists and steps from change to change (Steps(), whose
// area 0 is row 1), on into the next area that changed.
//
//   TLoadChanges changes = TLoadChanges::Compare(before, after, "a.x19 (vorher)", "a.x19", options);
//   changes.Marked(15);     // the lines of UserTexte's new listing that differ, 0-based
//   changes.NextArea(15);   // the next row after UserTexte whose area changed; 0 for none
class TLoadChanges {
public:
    static constexpr std::size_t None = TChangeSteps::None;

    // Both texts compared as two files are; names stand for the files in the result.
    static TLoadChanges Compare(std::string_view before, std::string_view after,
                                const std::string& beforeName, const std::string& afterName,
                                const TCompareOptions& options);

    TLoadChanges() = default;
    explicit TLoadChanges(TCompareRun::TResult result);

    // Both loads built without a report and were compared.
    bool Known() const { return Whole; }
    bool Any() const { return Changed > 0 || Comparison.OutsideBytes > 0; }
    const TCompareRun::TResult& Result() const { return Comparison; }

    // Row 1..21 of the area table; a row without an area never changes.
    bool Differs(int row) const { return Area(row).Differs; }
    std::size_t Lines(int row) const { return Area(row).Lines; }
    std::size_t Bytes(int row) const { return Area(row).Bytes; }
    std::size_t ImageLines() const { return TotalLines; }
    // The changed bytes of every area, as x19list --diff --stat counts them (F6 steps to them).
    std::size_t ImageBytes() const { return AreaBytesChanged; }
    // The changed bytes of the window that no area holds.
    std::size_t OutsideBytes() const { return Comparison.OutsideBytes; }
    int AreasChanged() const { return Changed; }
    // The first row after / the last row before the given one whose area changed; 0 for none.
    int NextArea(int row) const;
    int PreviousArea(int row) const;

    // The lines of the row's new listing that the old one does not have, ascending (0-based).
    const std::vector<std::size_t>& Marked(int row) const { return Area(row).Runs.Added(); }
    // Where each change begins in the new listing: its first new line, or, where lines were only
    // removed, the line that now stands in their place (the listing's length after its last line).
    const std::vector<std::size_t>& Starts(int row) const { return Area(row).Runs.NewLines(); }
    // The changes of every row along the new listings, area 0 being row 1.
    const TChangeSteps& Steps() const { return AreaSteps; }

private:
    struct TArea {
        bool Differs = false;
        std::size_t Lines = 0;
        std::size_t Bytes = 0;
        TChangeRuns Runs;
    };

    const TArea& Area(int row) const;

    TCompareRun::TResult Comparison;
    std::vector<TArea> Areas; // index 0 is row 1
    TChangeSteps AreaSteps;
    bool Whole = false;
    std::size_t TotalLines = 0;
    std::size_t AreaBytesChanged = 0;
    int Changed = 0;
};
