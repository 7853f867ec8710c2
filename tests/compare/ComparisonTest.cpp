/*
 * Builds the old and the new image from generated text and compares them row by row of the area
 * table. The tests cover the counts of lines and bytes, the hunks, the reports with the side they
 * belong to, and the changed cells of dump lines. Both sides have to be built before a row is
 * compared, which BuildBoth takes care of. The options are given to a comparison when it is made,
 * so tests that need others make their own object and build it with the same helpers.
 */
#include "Comparison.h"
#include "CompilerOutput.h"
#include "DiffText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CompilerOutput::Bytes;
using CompilerOutput::TPatch;

class ComparisonTest : public ::testing::Test {
protected:
    bool Build(TComparison& comparison, TComparison::TSide side, const std::string& text) {
        Streams[side].Assign(text);
        return comparison.Build(side, Streams[side]);
    }
    // ASSERT_TRUE can only stand in a function that returns void, so this helper cannot hand back
    // a result as Build does.
    void BuildBoth(TComparison& comparison, const std::vector<TPatch>& oldPatches,
                   const std::vector<TPatch>& newPatches) {
        ASSERT_TRUE(Build(comparison, TComparison::Old, CompilerOutput::File(oldPatches)));
        ASSERT_TRUE(Build(comparison, TComparison::New, CompilerOutput::File(newPatches)));
    }

    struct TRecorded {
        TComparison::TSide Side;
        std::string Caption;
    };
    TComparison Comparison{TCompareOptions{}};
    std::vector<TRecorded> Reports;
    // The scope's callback runs while a report is shown and asks Comparison which side it is busy
    // with. It uses Comparison and Reports, so it is declared after them and destroyed before
    // them. The side is that of the fixture's member, even when a test builds a comparison of its
    // own.
    TErrorReport::TScope Scope{[this](const TErrorReport::TShown& shown) {
        Reports.push_back({Comparison.Building(), shown.Caption});
    }};
    TMemoryStream Streams[2];
};

TEST_F(ComparisonTest, EqualImagesDifferNowhere) {
    BuildBoth(Comparison, {{0x50000, {1, 2, 3}}}, {{0x50000, {1, 2, 3}}});
    EXPECT_TRUE(Comparison.ImagesEqual());
    // Rows count from 1. Row 17 has no area and is asked all the same: it answers with an empty
    // diff.
    for (int row = 1; row <= 21; ++row) {
        const TAreaDiff diff = Comparison.CompareRow(row);
        EXPECT_FALSE(diff.Differs) << row;
        EXPECT_TRUE(diff.Hunks.empty()) << row;
    }
}

TEST_F(ComparisonTest, ChangedByteCountsInItsAreaOnly) {
    BuildBoth(Comparison, {{0x50000, {1, 2, 3}}}, {{0x50000, {1, 9, 3}}});
    EXPECT_FALSE(Comparison.ImagesEqual());
    const TAreaDiff bitmaps = Comparison.CompareRow(18);
    EXPECT_TRUE(bitmaps.Differs);
    EXPECT_EQ(bitmaps.BytesChanged, 1u);
    // A changed line counts twice, once as removed and once as added, which makes the "2 lines
    // changed (-1 +1)" below out of one byte.
    EXPECT_EQ(bitmaps.LinesRemoved, 1u);
    EXPECT_EQ(bitmaps.LinesAdded, 1u);
    ASSERT_EQ(bitmaps.Hunks.size(), 1u);
    EXPECT_EQ(bitmaps.Hunks[0].Address, 0x50000u);
    EXPECT_EQ(TDiffText::StatLine(bitmaps), "Bitmaps1            2 lines changed (-1 +1), 1 byte changed");
    EXPECT_FALSE(Comparison.CompareRow(19).Differs);
    EXPECT_FALSE(Comparison.CompareRow(17).Differs); // "Texte 5 Byte" has no area
}

TEST_F(ComparisonTest, DumpFlagComparesTheDumpToo) {
    TCompareOptions options;
    options.Dump = true;
    TComparison withDump(options);
    BuildBoth(withDump, {{0x40000, {'A', 0}}}, {{0x40000, {'B', 0}}});
    const TAreaDiff diff = withDump.CompareRow(15);
    // The byte at 0x40000 is shown in two lines, yet BytesChanged stays 1: bytes are counted once,
    // however many lines show them.
    EXPECT_EQ(diff.LinesRemoved, 2u); // the dump line and the text line
    EXPECT_EQ(diff.BytesChanged, 1u);
    // The dump's change and the text's lie too far apart to share a hunk, so the text line is
    // looked for in the second.
    ASSERT_EQ(diff.Hunks.size(), 2u);
    EXPECT_EQ(diff.Hunks[1].Lines[3].Text, "040000: A");
}

TEST_F(ComparisonTest, ReportsNameTheSideBeingBuilt) {
    EXPECT_TRUE(Build(Comparison, TComparison::Old, CompilerOutput::File({{0x50000, {1}}})));
    std::string bad = CompilerOutput::File({{0x50000, {1}}});
    // The end record is searched for together with the heading that follows it, so the new record
    // lands inside the section before <SystemSoftware>.
    bad.insert(bad.find(":00000001FE\r\n<SystemSoftware>"), ":0100000000\r\n"); // bad checksum
    EXPECT_FALSE(Build(Comparison, TComparison::New, bad));
    EXPECT_TRUE(Comparison.SectionFound(TComparison::New));
    // The old side was built well above. Building it again replaces that result, so its section no
    // longer counts as found.
    EXPECT_FALSE(Build(Comparison, TComparison::Old, "<Header>\r\n"));
    EXPECT_FALSE(Comparison.SectionFound(TComparison::Old));
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[0].Side, TComparison::New);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::AuswertungIntelHex()-Error");
    EXPECT_EQ(Reports[1].Side, TComparison::Old);
    EXPECT_EQ(Reports[1].Caption, "THexFileData::Read()-Error");
}

TEST_F(ComparisonTest, ListingEndedOutsideTheWindowKeepsItsLines) {
    // The new text starts at 0x4FFF0 and fills the 0x30010 bytes up to 0x7FFFF without a closing
    // zero, so listing it runs into the end of the window. The old text ends at its zero.
    BuildBoth(Comparison, {{0x40000, {'A', 0}}}, {{0x4FFF0, Bytes(0x80000 - 0x4FFF0, 'x')}});
    const TAreaDiff diff = Comparison.CompareRow(15);
    EXPECT_TRUE(diff.Differs);
    EXPECT_FALSE(diff.OldEnded);
    EXPECT_TRUE(diff.NewEnded);
    ASSERT_EQ(Reports.size(), 1u);
    // This report comes from CompareRow and not from Build, so Building must name the side being
    // listed as well.
    EXPECT_EQ(Reports[0].Side, TComparison::New);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::GetPointer()-Error");
}

// Which bytes of a changed dump line changed comes from the two images: a bit for each of its cells.
TEST_F(ComparisonTest, ChangedDumpLinesKnowTheirChangedCells) {
    struct TCase {
        const char* Name;
        std::vector<TPatch> Old, New;
        bool Gaps;
        std::vector<std::pair<std::string, unsigned>> Lines; // each changed line and its cells
    };
    // Bit 0 stands for the leftmost cell. A change at 0x50001 gives 0x02, changes in the first and
    // eighth cell give 0x01 + 0x80 = 0x81, and 0x5000F, the eighth cell of the line at 050008,
    // gives 0x80. With gaps shown, the cell at 0x50003 is marked 0x08 on both lines, though only
    // one side wrote it.
    const std::vector<TCase> cases = {
        {"one byte",
         {{0x50000, {1, 2, 3}}},
         {{0x50000, {1, 9, 3}}},
         false,
         {{"-050000: 01 02 03 FF FF FF FF FF", 0x02}, {"+050000: 01 09 03 FF FF FF FF FF", 0x02}}},
        {"first and last cell, two lines",
         {{0x50000, Bytes(16, 0)}},
         {{0x50000, {7, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}}, {0x5000F, {5}}},
         false,
         {{"-050000: 00 00 00 00 00 00 00 00", 0x81},
          {"-050008: 00 00 00 00 00 00 00 00", 0x80},
          {"+050000: 07 00 00 00 00 00 00 07", 0x81},
          {"+050008: 00 00 00 00 00 00 00 05", 0x80}}},
        {"a byte written as FF where none was",
         {{0x50000, {1, 2, 3}}},
         {{0x50000, {1, 2, 3, 0xFF}}},
         true,
         {{"-050000: 01 02 03 -- -- -- -- --", 0x08}, {"+050000: 01 02 03 FF -- -- -- --", 0x08}}},
    };
    for (const TCase& c : cases) {
        TCompareOptions options;
        options.Listing.Gaps = c.Gaps;
        TComparison comparison(options);
        BuildBoth(comparison, c.Old, c.New);
        const TAreaDiff diff = comparison.CompareRow(18);
        std::vector<std::pair<std::string, unsigned>> changed;
        for (const THunk& hunk : diff.Hunks)
            for (const TDiffLine& line : hunk.Lines) {
                // Context lines must carry no cells. The others are collected with their mark in
                // front, so that the old and the new line at one address stay apart.
                if (line.Mark == ' ')
                    EXPECT_EQ(line.ChangedCells, 0) << c.Name << ": " << line.Text;
                else
                    changed.emplace_back(line.Mark + line.Text, line.ChangedCells);
            }
        std::vector<std::string> kinds;
        TDiffText::UnifiedWithKinds(
            diff, "a", "b", [&kinds](std::string_view line, TDiffText::TLineKind, std::uint8_t cells) {
                // The text writer has to pass the cells on as well. Headers and context lines come
                // with 0, so the lines counted here must be as many as the changed ones.
                if (cells != 0)
                    kinds.push_back(std::string(line));
            });
        EXPECT_EQ(changed, c.Lines) << c.Name;
        EXPECT_EQ(kinds.size(), c.Lines.size()) << c.Name;
    }
}

} // namespace
