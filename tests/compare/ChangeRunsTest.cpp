/*
 * Checks where TChangeRuns places each run of changed lines, counted from 0 both in the new
 * listing and in the unified text. Hand-made hunks, written as strings of blank, minus and plus
 * marks, go through Differing into a diff. One test compares with worked-out positions, the other
 * with the lines TDiffText reports.
 */
#include "ChangeRuns.h"
#include "DiffText.h"
#include "LoadChangesFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace {

using LoadChangesFixture::Differing;
using LoadChangesFixture::Hunk;
using TLines = std::vector<std::size_t>;

// Where each run of changed lines begins, in the new listing and in the unified text, and the added lines.
TEST(ChangeRunsTest, FindsEachRunInTheNewListingAndInTheUnifiedText) {
    struct TCase {
        const char* What;
        std::vector<THunk> Hunks;
        TLines NewLines;
        TLines TextLines;
        TLines Added;
    };
    const TCase cases[] = {
        {"a line replaced", {Hunk(1, "  -+ ")}, {2}, {6}, {2}},
        {"lines added", {Hunk(5, " ++ ")}, {5}, {5}, {5, 6}},
        {"lines removed: the next line stands in their place", {Hunk(3, " -- ")}, {3}, {5}, {}},
        {"the last lines removed: the listing's end", {Hunk(8, "  --")}, {9}, {6}, {}},
        {"three changes in one hunk", {Hunk(1, "-+ + -")}, {0, 2, 4}, {4, 7, 9}, {0, 2}},
        {"two hunks: a run ends with its hunk", {Hunk(1, " +"), Hunk(20, "- ")}, {1, 19}, {5, 7}, {1}},
        {"every line removed", {Hunk(0, "--")}, {0}, {4}, {}},
    };
    // A start of 0 goes with a hunk that has no new lines; its run is at 0.
    for (const TCase& c : cases) {
        const TChangeRuns runs(Differing(15, c.Hunks));
        EXPECT_EQ(runs.NewLines(), c.NewLines) << c.What;
        EXPECT_EQ(runs.TextLines(), c.TextLines) << c.What;
        EXPECT_EQ(runs.Added(), c.Added) << c.What;
    }
    // With Differs false the hunk must be ignored.
    TAreaDiff alike = Differing(15, {Hunk(1, "+")});
    alike.Differs = false;
    EXPECT_TRUE(TChangeRuns(alike).TextLines().empty());
}

// The runs' lines of the unified text are where the text's changed lines begin, as the compare window shows
// it.
TEST(ChangeRunsTest, TextLinesAreThoseOfTheUnifiedText) {
    const TAreaDiff diff = Differing(15, {Hunk(1, " -+ + "), Hunk(30, "--+"), Hunk(40, " + ")});
    TLines starts;
    std::size_t line = 0;
    bool inChange = false;
    TDiffText::UnifiedWithKinds(diff, "a", "b",
                                [&](std::string_view, TDiffText::TLineKind kind, std::uint8_t) {
                                    // A run starts at a change that follows a non-change; hunk
                                    // headers also end a run.
                                    if (TDiffText::IsChange(kind) && !inChange)
                                        starts.push_back(line);
                                    inChange = TDiffText::IsChange(kind);
                                    ++line;
                                });
    EXPECT_EQ(TChangeRuns(diff).TextLines(), starts);
    // Guards against both lists being empty: two runs in the first hunk, one in each other.
    EXPECT_EQ(starts.size(), 4U);
}

} // namespace
