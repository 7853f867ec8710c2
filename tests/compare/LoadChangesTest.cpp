/*
 * Compares two loads given as text and checks what is then known of the new listing: the lines to
 * mark, where each change begins, the counts, and the steps between changes and areas. Some tests
 * put hunks together by hand through LoadChangesFixture to pin down single rules, others go
 * through Compare with generated text or the example files. Rows of the area table count from 1
 * with 0 for none, while the areas inside Steps count from 0. When either load fails to build,
 * nothing is known.
 */
#include "LoadChanges.h"
#include "AreaTable.h"
#include "CompareRun.h"
#include "CompilerOutput.h"
#include "DiffText.h"
#include "LoadChangesFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using LoadChangesFixture::Differing;
using LoadChangesFixture::Hunk;
using LoadChangesFixture::WithAreas;

using TLines = std::vector<std::size_t>;
// The row whose area holds 0x40000. Its index in Steps is one less, 14.
constexpr int UserTexte = 15;

// Binary mode keeps the line ends as they are in the file, so the text compared is the same on
// every platform.
std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Where the new listing's lines stand that differ, and where each change begins.
TEST(LoadChangesTest, MarksTheNewListingsLinesThatDiffer) {
    struct TCase {
        const char* What;
        std::vector<THunk> Hunks;
        TLines Marked;
        TLines Starts;
    };
    const TCase cases[] = {
        {"a line replaced", {Hunk(1, "  -+ ")}, {2}, {2}},
        {"lines added", {Hunk(5, " ++ ")}, {5, 6}, {5}},
        {"lines removed: the next line stands in their place", {Hunk(3, " -- ")}, {}, {3}},
        {"the last lines removed: the listing's end", {Hunk(8, "  --")}, {}, {9}},
        {"three changes in one hunk", {Hunk(1, "-+ + -")}, {0, 2}, {0, 2, 4}},
        {"two hunks", {Hunk(1, " + "), Hunk(20, " -+")}, {1, 20}, {1, 20}},
        {"every line removed", {Hunk(0, "--")}, {}, {0}},
    };
    for (const TCase& c : cases) {
        const TLoadChanges changes = WithAreas({Differing(UserTexte, c.Hunks)});
        EXPECT_EQ(changes.Marked(UserTexte), c.Marked) << c.What;
        EXPECT_EQ(changes.Starts(UserTexte), c.Starts) << c.What;
        EXPECT_TRUE(changes.Marked(UserTexte - 1).empty()) << c.What;
    }
}

TEST(LoadChangesTest, StepsFromChangeToChangeAlongTheNewListings) {
    const TLoadChanges changes = WithAreas({Differing(UserTexte, {Hunk(1, "-+ + -")})}); // starts 0, 2, 4
    const TChangeSteps& steps = changes.Steps();
    // Steps holds an area for each of the 21 rows, also for those not given here, so that row - 1
    // is always the index.
    ASSERT_EQ(steps.Areas(), 21);
    EXPECT_EQ(steps.Starts(UserTexte - 1), changes.Starts(UserTexte));
    EXPECT_EQ(steps.Next({UserTexte - 1, 2}), (TChangeSteps::TPlace{UserTexte - 1, 4}));
    EXPECT_EQ(steps.Previous({UserTexte - 1, 0}), TChangeSteps::TPlace{});
    // Area 0 has no change, so the step passes over the areas up to the first change of index 14.
    EXPECT_EQ(steps.Next({0, TChangeSteps::None}), (TChangeSteps::TPlace{UserTexte - 1, 0}));
}

// From the listed area to the next and previous one that changed; rows outside the table hold none.
TEST(LoadChangesTest, FindsTheNextAndPreviousAreaThatChanged) {
    TAreaDiff same;
    same.Row = 4;
    // Row 4 is given but left unchanged, so it must be passed over like a row that is not given at
    // all: 3 leads to 15, and 15 back to 3.
    const TLoadChanges changes =
        WithAreas({Differing(2), Differing(3), same, Differing(UserTexte), Differing(21)});
    struct TCase {
        int Row;
        int Next;
        int Previous;
    };
    // 0 is both the place before the first row and the answer for none. 22 lies behind the last
    // row, and going back from there finds 21.
    const TCase cases[] = {
        {0, 2, 0}, {1, 2, 0}, {2, 3, 0}, {3, 15, 2}, {4, 15, 3}, {15, 21, 3}, {21, 0, 15}, {22, 0, 21},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(changes.NextArea(c.Row), c.Next) << c.Row;
        EXPECT_EQ(changes.PreviousArea(c.Row), c.Previous) << c.Row;
    }
    EXPECT_EQ(changes.AreasChanged(), 4);
    EXPECT_EQ(WithAreas({same}).NextArea(0), 0);
}

// The example's two builds: the same areas, lines and bytes as a comparison of the two files.
TEST(LoadChangesTest, CountsAsTheComparisonOfTheTwoFiles) {
    const TLoadChanges changes = TLoadChanges::Compare(ReadFile(EXAMPLE_FILE), ReadFile(EXAMPLE_FILE_2),
                                                       "vorher", "jetzt", TCompareOptions{});
    const TCompareRun::TResult files = TCompareRun::Run(EXAMPLE_FILE, EXAMPLE_FILE_2, TCompareOptions{});
    ASSERT_TRUE(changes.Known());
    ASSERT_EQ(changes.Result().Areas.size(), files.Areas.size());
    std::size_t bytes = 0;
    // Only added lines stand in the new listing, so the marks are compared with LinesAdded, while
    // Lines has to match the removed and added ones together.
    for (const TAreaDiff& file : files.Areas) {
        EXPECT_EQ(changes.Differs(file.Row), file.Differs) << file.Row;
        EXPECT_EQ(changes.Lines(file.Row), file.LinesChanged()) << file.Row;
        EXPECT_EQ(changes.Bytes(file.Row), file.BytesChanged) << file.Row;
        EXPECT_EQ(changes.Marked(file.Row).size(), file.LinesAdded) << file.Row;
        bytes += file.BytesChanged;
    }
    EXPECT_EQ(changes.AreasChanged(), 6);
    EXPECT_EQ(changes.ImageLines(), 26U);
    // ImageBytes is the sum over the areas. Bytes outside them are not part of it and are read
    // from OutsideBytes.
    EXPECT_EQ(changes.ImageBytes(), bytes);
    EXPECT_EQ(changes.Result().Paths[0], "vorher");
    // The heat pump's fault text and the texts after it moved.
    ASSERT_FALSE(changes.Marked(UserTexte).empty());
    EXPECT_EQ(changes.Marked(UserTexte).front(), 3U);
    EXPECT_EQ(changes.NextArea(UserTexte), 21);
}

// The window shows the bytes that Windows-1252 leaves undefined all alike; the change is still found.
TEST(LoadChangesTest, FindsAChangedByteThatReadsAlike) {
    // 0x81 and 0x8D have no character in Windows-1252, so the two text lines look the same. The
    // line is marked because the bytes of the images differ.
    const TLoadChanges changes =
        TLoadChanges::Compare(CompilerOutput::File({{0x40000, {'A', 0x81, 0}}}),
                              CompilerOutput::File({{0x40000, {'A', 0x8D, 0}}}), "a", "b", TCompareOptions{});
    ASSERT_TRUE(changes.Known());
    EXPECT_EQ(changes.Marked(UserTexte), TLines{1});
    EXPECT_EQ(changes.Bytes(UserTexte), 1U);
    EXPECT_EQ(changes.ImageBytes(), 1U);
    EXPECT_EQ(changes.AreasChanged(), 1);
}

// With the unwritten bytes shown, a byte written as FF in one load and by no record in the other changed.
TEST(LoadChangesTest, CountsWrittenBytesOnlyWithTheGapsShown) {
    const std::string before = CompilerOutput::File({{0x70000, {1, 0xFF}}});
    const std::string after = CompilerOutput::File({{0x70000, {1}}});
    TCompareOptions gaps;
    gaps.Listing.Gaps = true;
    // Without the gaps, the unwritten byte at 0x70001 reads as FF, just like the one that was
    // written.
    EXPECT_EQ(TLoadChanges::Compare(before, after, "a", "b", TCompareOptions{}).ImageBytes(), 0U);
    const TLoadChanges shown = TLoadChanges::Compare(before, after, "a", "b", gaps);
    EXPECT_EQ(shown.ImageBytes(), 1U);
    EXPECT_EQ(shown.Bytes(21), 1U);
}

// The areas' bytes are those of x19list --diff --stat; a byte that no area holds is counted apart.
TEST(LoadChangesTest, CountsTheBytesOutsideTheAreasApart) {
    // One byte changes at 0x40001, inside an area, and three change from 0x3E000 on, outside all
    // of them. The total in words below speaks of the first only.
    const std::string before = CompilerOutput::File({{0x40000, {1, 2}}, {0x3E000, {1, 2, 3}}});
    const std::string after = CompilerOutput::File({{0x40000, {1, 9}}, {0x3E000, {4, 5, 6}}});
    const TLoadChanges changes = TLoadChanges::Compare(before, after, "a", "b", TCompareOptions{});
    ASSERT_TRUE(changes.Known());
    EXPECT_EQ(changes.ImageBytes(), 1U);
    EXPECT_EQ(changes.OutsideBytes(), 3U);
    EXPECT_EQ(changes.AreasChanged(), 1);
    EXPECT_EQ(TDiffText::StatTotal(changes.Result().Areas),
              "1 area differs: 2 lines changed (-1 +1), 1 byte changed");
    // Any must also be true when no area differs and the change lies outside them. Otherwise such
    // a load would pass for an unchanged one.
    EXPECT_TRUE(TLoadChanges::Compare(CompilerOutput::File({{0x3E000, {1}}}),
                                      CompilerOutput::File({{0x3E000, {2}}}), "a", "b", TCompareOptions{})
                    .Any());
}

TEST(LoadChangesTest, KnowsNothingOfALoadThatDidNotBuild) {
    const std::string good = CompilerOutput::File({{0x50000, {1, 2, 3}}});
    // The search starts at the section's heading, so a ":03" before it is not hit. In a record the
    // colon, count, address and type take the first 9 characters, so offset 9 is the first data
    // digit. Flipping its lowest bit turns 0 into 1, still a hex digit: the byte 01 becomes 11.
    std::string badRecord = good;
    // A data digit of the section's record: its checksum no longer fits.
    badRecord[badRecord.find(":03", badRecord.find("<UserSoftware>")) + 9] ^= 1;
    struct TCase {
        const char* What;
        std::string Before;
        std::string After;
        bool Known;
    };
    // One bad record on either side is enough to make the changes unknown. This is stricter than
    // TCompareRun, which still compares the areas then.
    const TCase cases[] = {
        {"the same text twice", good, good, true},
        {"a bad record now", good, badRecord, false},
        {"a bad record before", badRecord, good, false},
        {"no section now", good, "<Header>\r\n", false},
    };
    for (const TCase& c : cases) {
        const TLoadChanges changes = TLoadChanges::Compare(c.Before, c.After, "a", "b", TCompareOptions{});
        EXPECT_EQ(changes.Known(), c.Known) << c.What;
    }
    // This pair is known, so false means that nothing changed, not that nothing could be found
    // out.
    EXPECT_FALSE(TLoadChanges::Compare(good, good, "a", "b", TCompareOptions{}).Any());
}

} // namespace
