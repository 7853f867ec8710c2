/*
 * Runs whole comparisons of two inputs, given as paths or as named texts, and checks the result:
 * the areas, the bytes outside them, the problems and the reports. A path that cannot be loaded or
 * a file without its section leaves Compared false, while a bad record sets Trouble but still lets
 * the areas be compared. The inputs are built with CompilerOutput, and those needed as files are
 * written into the fixture's temporary folder.
 */
#include "CompareRun.h"
#include "AreaTable.h"
#include "CompilerOutput.h"
#include "TempFolder.h"
#include "TestSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Some rows of the table have no area. A run returns an entry only for the others, so the size of
// the table itself would be too large to expect.
std::size_t RowsWithArea() {
    return static_cast<std::size_t>(std::count_if(AreaTable.begin(), AreaTable.end(),
                                                  [](const TAreaRow& row) { return row.Area != nullptr; }));
}

class CompareRunTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration. Folder must stay first, because
    // the initialisers of Plain and Changed already write into it.
    TTempFolder Folder;
    const std::string Plain = Folder.Write("plain.x19", CompilerOutput::File({{0x50000, {1, 2, 3}}}));
    const std::string Changed = Folder.Write("changed.x19", CompilerOutput::File({{0x50000, {1, 9, 3}}}));
};

TEST_F(CompareRunTest, ComparesEveryAreaOfTheTable) {
    const TCompareRun::TResult same = TCompareRun::Run(Plain, Plain, TCompareOptions{});
    EXPECT_TRUE(same.Compared);
    EXPECT_FALSE(same.Trouble());
    EXPECT_FALSE(same.Differs());
    // Areas that are alike are listed too: two equal inputs still give the full number of entries,
    // each to be told apart by its Differs.
    EXPECT_EQ(same.Areas.size(), RowsWithArea());

    const TCompareRun::TResult changed = TCompareRun::Run(Plain, Changed, TCompareOptions{});
    EXPECT_TRUE(changed.Compared);
    EXPECT_FALSE(changed.Trouble());
    EXPECT_TRUE(changed.Differs());
    EXPECT_EQ(changed.Paths[0], Plain);
    EXPECT_EQ(changed.Paths[1], Changed);
}

// A text already read (a load of the window's file) compares as its file does; its name is no path.
TEST_F(CompareRunTest, ComparesTextsAsTheirFiles) {
    // The patch at 0x50000 lies in an area and the one at 0x3E000 in none. The one byte changed in
    // the first counts for its area, the two changed in the second make up the OutsideBytes of 2.
    const std::string before = CompilerOutput::File({{0x50000, {1, 2, 3}}, {0x3E000, {1, 2}}});
    const std::string after = CompilerOutput::File({{0x50000, {1, 9, 3}}, {0x3E000, {5, 6}}});
    const TCompareRun::TResult texts =
        TCompareRun::Run({"vorher", before}, {"missing/jetzt", after}, TCompareOptions{});
    const TCompareRun::TResult files = TCompareRun::Run(Folder.Write("before.x19", before),
                                                        Folder.Write("after.x19", after), TCompareOptions{});
    EXPECT_EQ(texts.Paths[0], "vorher");
    EXPECT_EQ(texts.Paths[1], "missing/jetzt");
    EXPECT_FALSE(texts.Trouble());
    // The loop below indexes both lists with one counter, so a difference in size has to end the
    // test here.
    ASSERT_EQ(texts.Areas.size(), files.Areas.size());
    for (std::size_t i = 0; i < files.Areas.size(); ++i) {
        EXPECT_EQ(texts.Areas[i].Differs, files.Areas[i].Differs) << i;
        EXPECT_EQ(texts.Areas[i].BytesChanged, files.Areas[i].BytesChanged) << i;
        EXPECT_EQ(texts.Areas[i].Hunks.size(), files.Areas[i].Hunks.size()) << i;
    }
    EXPECT_TRUE(texts.Differs());
    EXPECT_EQ(texts.OutsideBytes, 2U);
    EXPECT_EQ(files.OutsideBytes, 2U);
}

// The changed bytes of the window between the areas, before the first and after the last, each once; with
// the unwritten bytes shown, a byte that only one side wrote counts too.
TEST_F(CompareRunTest, CountsTheChangedBytesThatNoAreaHolds) {
    struct TCase {
        const char* What;
        std::vector<CompilerOutput::TPatch> Before;
        std::vector<CompilerOutput::TPatch> After;
        bool Gaps;
        std::size_t Outside;
    };
    // A byte that no record wrote reads as FF. A written FF at 0x3E000 therefore equals the
    // unwritten byte of the other side and counts 0, until Gaps makes being written a difference
    // of its own and it counts 1.
    const TCase cases[] = {
        {"below every area", {{0x00010, {1, 2}}}, {{0x00010, {3, 4}}}, false, 2},
        {"between two areas", {{0x3E000, {1}}}, {{0x3E000, {2}}}, false, 1},
        {"in an area only", {{0x40000, {1}}}, {{0x40000, {2}}}, false, 0},
        {"the window's last byte", {{0x7FFFF, {1}}}, {{0x7FFFF, {2}}}, false, 1},
        {"written by one side, as FF", {{0x3E000, {0xFF}}}, {}, false, 0},
        {"written by one side, gaps shown", {{0x3E000, {0xFF}}}, {}, true, 1},
    };
    for (const TCase& c : cases) {
        TCompareOptions options;
        options.Listing.Gaps = c.Gaps;
        const TCompareRun::TResult result = TCompareRun::Run({"a", CompilerOutput::File(c.Before)},
                                                             {"b", CompilerOutput::File(c.After)}, options);
        EXPECT_TRUE(result.Compared) << c.What;
        EXPECT_EQ(result.OutsideBytes, c.Outside) << c.What;
    }
}

// A file that cannot be loaded is named by its problem, and nothing is compared.
TEST_F(CompareRunTest, NamesTheProblemOfAFileThatCannotBeLoaded) {
    struct TCase {
        const char* What;
        std::string Path;
        TInputCheck::TProblem Problem;
        const char* Text;
    };
    const TCase cases[] = {
        {"missing", Folder.File("missing.x19").string(), TInputCheck::Missing, "no such file"},
        {"empty path", "", TInputCheck::Missing, "no such file"},
        {"folder", Folder.Path().string(), TInputCheck::Folder, "is a folder"},
#ifndef _WIN32
        // mingw's std::filesystem sees nothing behind a device name on Windows.
        {"device", TestSystem::Device, TInputCheck::NotRegular, "is not a regular file"},
#endif
    };
    for (const TCase& c : cases) {
        // Each bad path stands once on either side, beside the good file. This shows that the
        // problem is kept at the index of its own side, 0 for old and 1 for new, and that the
        // other side stays at None.
        for (const bool oldSide : {true, false}) {
            const TCompareRun::TResult result = oldSide ? TCompareRun::Run(c.Path, Plain, TCompareOptions{})
                                                        : TCompareRun::Run(Plain, c.Path, TCompareOptions{});
            const int bad = oldSide ? 0 : 1;
            EXPECT_EQ(result.Problems[bad], c.Problem) << c.What;
            EXPECT_EQ(result.Problems[1 - bad], TInputCheck::None) << c.What;
            EXPECT_FALSE(result.Compared) << c.What;
            EXPECT_TRUE(result.Areas.empty()) << c.What;
            EXPECT_TRUE(result.Trouble()) << c.What;
        }
        EXPECT_EQ(TInputCheck::Problem(c.Path), c.Text) << c.What;
    }
    EXPECT_EQ(TInputCheck::Problem(Plain), "");
}

TEST_F(CompareRunTest, RecordsEachReportWithItsFile) {
    // The text has a header and an end record but no section, so there is no image to compare.
    // This file can be read, so the trouble shows up as a report and not as a load problem.
    const std::string noSection = Folder.Write("nosection.x19", "<Header>\r\n" + CompilerOutput::EndRecord());
    const TCompareRun::TResult missing = TCompareRun::Run(Plain, noSection, TCompareOptions{});
    EXPECT_FALSE(missing.Compared);
    EXPECT_TRUE(missing.Trouble());
    ASSERT_FALSE(missing.Reports.empty());
    EXPECT_EQ(missing.Reports.front().Side, TComparison::New);
    EXPECT_EQ(missing.Reports.front().Line, 0U); // about no record

    std::string broken = CompilerOutput::File({{0x50000, {1, 2, 3}}});
    // The last data byte goes from 03 to 04 while the checksum stays. The record's bytes summed to
    // 09 before and to 0A now, so the old checksum is off by one. The new digits take the place of
    // as many old ones, which leaves the line structure as it was.
    broken.replace(broken.find(":03000000010203"), 15, ":03000000010204");
    const TCompareRun::TResult bad =
        TCompareRun::Run(Folder.Write("broken.x19", broken), Plain, TCompareOptions{});
    EXPECT_TRUE(bad.Compared);
    EXPECT_TRUE(bad.Trouble());
    ASSERT_FALSE(bad.Reports.empty());
    EXPECT_EQ(bad.Reports.front().Side, TComparison::Old);
    // The bad record's own line, for the note of an incomplete file.
    const auto recordLine = static_cast<std::size_t>(
        std::count(broken.begin(), broken.begin() + static_cast<std::ptrdiff_t>(broken.find(":03000000")),
                   '\n') +
        1);
    // Lines count from 1, so the expected number is the line breaks before the record plus one.
    // That leaves 0 free for a report about no record.
    EXPECT_EQ(bad.Reports.front().Line, recordLine);
}

} // namespace
