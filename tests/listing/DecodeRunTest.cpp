/*
 * Runs TDecodeRun on small files made by each test and compares the memo lines and reports that
 * come out. Data goes from the file through LoadFile into a memory stream, from there into the
 * image in Data, and from the image into the listing of selected rows, of ranges or of the
 * surroundings of an address. The tests disturb one stage at a time, with a missing section, a bad
 * record or a stream emptied halfway, and check what is still listed.
 */
#include "DecodeRun.h"
#include "ListingFixture.h"
#include "ReportCaption.h"
#include "TestSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

// Whether a limit on the address space can show what happens when memory cannot be had: not
// on Windows, and not under AddressSanitizer, which reserves its shadow memory at the start.
#if defined(_WIN32) || defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SPACE_LIMIT 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer through __has_feature, GCC through __SANITIZE_ADDRESS__. The
// condition is nested because a preprocessor without __has_feature could not parse it on the same
// line as the check for it.
#define ADDRESS_SPACE_LIMIT 0
#endif
#endif
#ifndef ADDRESS_SPACE_LIMIT
// Also reached by Clang without the sanitizer: the #elif branch is taken then, but defines
// nothing.
#define ADDRESS_SPACE_LIMIT 1
#endif

namespace {

namespace fs = std::filesystem;

// Rows count from 1 and the selection from 0, so row 20 sets index 19 and a row below 1 must not
// be passed. The result is a set of flags: the order of the rows is lost and a repeated row
// changes nothing.
TDecodeRun::TSelection Rows(std::initializer_list<int> rows) {
    TDecodeRun::TSelection selection{};
    for (const int row : rows)
        selection[static_cast<std::size_t>(row - 1)] = true;
    return selection;
}

class DecodeRunTest : public ListingFixture {
protected:
    void SetUp() override {
        // For a parameterised test the name contains a slash, as in
        // ReportsNotFoundAndListsNothing/NoFile, so the path gains a level and needs
        // create_directories, which makes the parents too.
        Dir = fs::path(::testing::TempDir()) /
              ("decode_run_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an aborted earlier run may have left, so that the NoFile case really finds
        // no file.
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        Path = (Dir / "geraet.x19").string();
    }
    void TearDown() override { fs::remove_all(Dir); }

    void WriteFile(const std::string& text) {
        // Binary mode keeps line ends as the test wrote them; text mode on Windows would turn each
        // \n into \r\n and change the sizes compared below.
        std::ofstream out(Path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    fs::path Dir;
    std::string Path;
    // Works on the fixture's own Data, User and Memo, which the base class has built before this
    // member.
    TDecodeRun Run{Data, User, Memo};
};

#if ADDRESS_SPACE_LIMIT
// The process's address space now, from /proc/self/statm (its first field, in pages).
std::uintmax_t AddressSpaceBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uintmax_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE));
}

// Memory that cannot be had for a file is not a file that cannot be read: it leaves LoadFile.
TEST_F(DecodeRunTest, MemoryThatCannotBeHadLeavesLoadFile) {
    WriteFile("");
    // Gives the file a size of 512 MiB without the test having to write that much.
    fs::resize_file(Path, std::uintmax_t{512} << 20);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &old), 0);
    rlimit low = old;
    // Leaves 64 MiB above what the process uses now, far too little for the file but enough for
    // small allocations.
    low.rlim_cur = static_cast<rlim_t>(AddressSpaceBytes() + (std::uintmax_t{64} << 20));
    // A soft limit that is already lower stays as it is, so this never raises it.
    if (old.rlim_cur != RLIM_INFINITY && old.rlim_cur < low.rlim_cur)
        low.rlim_cur = old.rlim_cur;
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &low), 0);
    // The outcome is only noted while the limit holds and checked once it is lifted: an assertion
    // that left the test in between would keep the limit for all later tests, and a failure
    // message needs memory itself.
    bool threw = false;
    try {
        Run.LoadFile(Path);
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_AS, &old);
    EXPECT_TRUE(threw);
}
#endif

TEST_F(DecodeRunTest, ListsTheSelectedAreaFromTheFile) {
    WriteFile(CompilerOutput::File({{0x3FF00, {0x11, 0x22}}}));
    Memo.Append("old line", {});
    Run.Run(Path, Rows({20}), false);
    // The title, 32 lines of eight bytes and the closing empty line.
    ASSERT_EQ(Lines().size(), 34u);
    EXPECT_EQ(Lines()[0], "Systemfunktionen");
    EXPECT_EQ(Lines()[1], "03FF00: 11 22 FF FF FF FF FF FF");
    EXPECT_TRUE(Reports.empty());
}

TEST_F(DecodeRunTest, NoAreaSelectedEmptiesTheMemoAndReportsNothing) {
    WriteFile("no section here\r\n");
    Memo.Append("old line", {});
    Run.Run(Path, Rows({}), true);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Reports.empty());
    ASSERT_NE(Run.MemoryStream(), nullptr);
    // The file was loaded all the same: 15 characters, CR and LF. No image was built from it, or
    // the missing section would have been reported.
    EXPECT_EQ(Run.MemoryStream()->Size(), 17u);
}

// One way for the section to be missing; all of them must end in the same report.
struct MissingSectionCase {
    const char* Name;
    const char* Content; // null: no file at all
    bool EmptyPath;
};

void PrintTo(const MissingSectionCase& c, std::ostream* os) {
    *os << c.Name;
}

class MissingSectionTest : public DecodeRunTest, public ::testing::WithParamInterface<MissingSectionCase> {};

TEST_P(MissingSectionTest, ReportsNotFoundAndListsNothing) {
    const MissingSectionCase& c = GetParam();
    if (c.Content != nullptr)
        WriteFile(c.Content);
    Memo.Append("old line", {});
    EXPECT_THROW(Run.Run(c.EmptyPath ? std::string() : Path, Rows({1}), false), E_ErrorStr);
    // The old line is gone although Run threw, so a failed run does not leave an earlier listing
    // standing.
    EXPECT_TRUE(Lines().empty());
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::Read()-Error");
    EXPECT_EQ(
        Reports[0].Text.rfind("THexFileData::Read: <UserSoftware> not found!\nTHexFileData::Name: ''\n", 0),
        0u);
}

// The first file has the section name in lower case only, which does not count as a match. A
// missing file and an empty path give an empty stream, so they fail like the empty file, at the
// search for the section.
INSTANTIATE_TEST_SUITE_P(Files, MissingSectionTest,
                         ::testing::Values(MissingSectionCase{"OtherSectionsOnly",
                                                              "<Header>\r\n:00000001FE\r\n<usersoftware>\r\n",
                                                              false},
                                           MissingSectionCase{"NoFile", nullptr, false},
                                           MissingSectionCase{"EmptyPath", nullptr, true},
                                           MissingSectionCase{"EmptyFile", "", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A section with a good record, one with a wrong checksum and another good one. The last shows
// whether reading goes on after the error.
std::string BadRecordFile() {
    std::string bad = CompilerOutput::Records({{0x3FF08, {0x33}}});
    // The data record is the second line (after the segment record); spoil its checksum.
    const std::size_t checksum = bad.rfind("\r\n") - 1;
    // Any digit but 0 becomes 0, and 0 becomes 1, so the new digit differs whatever the checksum
    // was.
    bad[checksum] = bad[checksum] == '0' ? '1' : '0';
    return "<UserSoftware>\r\n" + CompilerOutput::Records({{0x3FF00, {0x11}}}) + bad +
           CompilerOutput::Records({{0x3FF10, {0x44}}}) + CompilerOutput::EndRecord();
}

TEST_F(DecodeRunTest, BadRecordIsReportedOnceAndThePartialImageListed) {
    WriteFile(BadRecordFile());
    Run.Run(Path, Rows({20}), false);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::AuswertungIntelHex()-Error");
    EXPECT_EQ(Reports[0].Text.rfind("checksumme-error ':", 0), 0u);
    // The window names the input line of a record report: header, two records, then the bad one's pair.
    EXPECT_TRUE(TReportCaption::IsAboutRecord(Reports[0].Caption));
    EXPECT_EQ(Run.RecordLine(), 5u);
    ASSERT_EQ(Lines().size(), 34u);
    // Only the byte before the bad record is in the image: neither its own 33 at 0x3FF08 nor the
    // 44 after it at 0x3FF10 was stored.
    EXPECT_EQ(Lines()[1], "03FF00: 11 FF FF FF FF FF FF FF");
    EXPECT_EQ(Lines()[2], "03FF08: FF FF FF FF FF FF FF FF");
    EXPECT_EQ(Lines()[3], "03FF10: FF FF FF FF FF FF FF FF");
}

TEST_F(DecodeRunTest, SeveralRowsAreListedInTableOrderEachWithTheBuildsReport) {
    WriteFile(BadRecordFile());
    Run.Run(Path, Rows({20, 1}), false);
    // The file has one bad record, but its report is given again for each row listed, so two rows
    // make two equal reports.
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[1].Caption, Reports[0].Caption);
    EXPECT_EQ(Reports[1].Text, Reports[0].Text);
    // Row 1 covers 512 bytes, which is 64 lines with a title and an empty line; row 20 follows
    // with its 34.
    ASSERT_EQ(Lines().size(), 66u + 34u);
    EXPECT_EQ(Lines()[0], "Geraete-Parameter");
    EXPECT_EQ(Lines()[66], "Systemfunktionen");
    EXPECT_EQ(Lines()[67], "03FF00: 11 FF FF FF FF FF FF FF");
}

// A run whose memo empties the stream at each line it gets: whatever is listed after the first
// line comes from the image built before it.
struct TStreamEmptyingRun {
    // The handler is set after Ausgabe has cleared the memo and holds this, so the object must
    // stay where it was built.
    explicit TStreamEmptyingRun(THexFileData& data) : Run(data, User, Memo) {
        Memo.SetLineHandler([this](std::string_view line, const TLineInfo&) {
            Lines.emplace_back(line);
            Run.MemoryStream()->Assign("");
        });
    }

    // The order of these members matters: Ausgabe takes the address of Memo, User that of Ausgabe,
    // and Run gets both User and Memo.
    TMemo Memo;
    TAusgabe Ausgabe{&Memo};
    TUser User{&Ausgabe};
    TDecodeRun Run;
    std::vector<std::string> Lines;
};

// One build a run: emptying the stream while the first row is listed changes nothing for the second.
TEST_F(DecodeRunTest, ImageIsBuiltOnceForAllRowsOfARun) {
    WriteFile(BadRecordFile());
    TStreamEmptyingRun emptying(Data);
    TDecodeRun& run = emptying.Run;
    const std::vector<std::string>& lines = emptying.Lines;
    ASSERT_TRUE(run.LoadFile(Path));
    // A second build for row 20 would find an empty stream and throw for the missing section
    // instead of listing the byte 11.
    run.ListSelectedArea(Rows({1, 20}), false);
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[1].Text, Reports[0].Text);
    ASSERT_EQ(lines.size(), 66u + 34u);
    EXPECT_EQ(lines[67], "03FF00: 11 FF FF FF FF FF FF FF");
}

// The ranges, however many, are listed from the image of the areas, each after the build's reports.
TEST_F(DecodeRunTest, RangesAreListedFromTheImageOfTheAreas) {
    WriteFile(BadRecordFile());
    TStreamEmptyingRun emptying(Data);
    TDecodeRun& run = emptying.Run;
    const std::vector<std::string>& lines = emptying.Lines;
    ASSERT_TRUE(run.LoadFile(Path));
    run.ListSelectedArea(Rows({20}), false);
    run.ListRanges({{0x3FF00, 0x3FF00}, {0x3FF00, 0x3FF07}});
    // One report for the area and one for each of the two ranges, all from the single build.
    ASSERT_EQ(Reports.size(), 3u);
    EXPECT_EQ(Reports[2].Text, Reports[0].Text);
    // Each range adds its title, one dump line and an empty line; the area before them has 34.
    ASSERT_EQ(lines.size(), 34u + 3u + 3u);
    EXPECT_EQ(lines[34], "Bereich 03FF00-03FF00");
    EXPECT_EQ(lines[35], "03FF00: 11                     ");
    EXPECT_EQ(lines[38], "03FF00: 11 FF FF FF FF FF FF FF");
}

TEST_F(DecodeRunTest, ReadOutsideTheWindowEndsTheRunAndKeepsTheLinesBeforeIt) {
    // From 0x4FFF0 to the end of the window there is no zero byte to end a text, so reading runs
    // on to 0x80000 and throws. Row 21 is then never listed.
    WriteFile(CompilerOutput::File(
        {{0x40000, {'A', 'B', 0x00}}, {0x4FFF0, CompilerOutput::Bytes(0x80000 - 0x4FFF0, 'x')}}));
    EXPECT_THROW(Run.Run(Path, Rows({15, 21}), false), E_ErrorStr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"User-Texte ('\xAC' = <SPACE>)", "040000: AB"}));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::GetPointer()-Error");
}

TEST_F(DecodeRunTest, DumpFlagIsReadAtEachRun) {
    WriteFile(CompilerOutput::File({{0x40000, {'A', 0x00}}}));
    Run.Run(Path, Rows({15}), true);
    // The dump adds 8194 lines to the two of the run below: 64 KiB at eight bytes a line are 8192,
    // with a title and an empty line.
    EXPECT_EQ(Lines().size(), 8196u);
    Run.Run(Path, Rows({15}), false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"User-Texte ('\xAC' = <SPACE>)", "040000: A"}));
}

TEST_F(DecodeRunTest, SecondRunSeesTheFileChangedOnDisk) {
    WriteFile(CompilerOutput::File({{0x3FF00, {0x11}}}));
    Run.Run(Path, Rows({20}), false);
    ASSERT_GE(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1], "03FF00: 11 FF FF FF FF FF FF FF");

    WriteFile(CompilerOutput::File({{0x3FF01, {0x22}}}));
    Run.Run(Path, Rows({20}), false);
    ASSERT_GE(Lines().size(), 2u);
    // The 11 of the first run reads as FF again, so each run starts from an erased image and does
    // not write over the last one.
    EXPECT_EQ(Lines()[1], "03FF00: FF 22 FF FF FF FF FF FF");
    EXPECT_TRUE(Reports.empty());
}

TEST_F(DecodeRunTest, SectionOfS1RecordsOnlyListsErasedBytes) {
    // S1 at 0x1000 with 0x55: S1-records cannot reach the areas.
    WriteFile("<UserSoftware>\nS10410005596\nS9030000FC\n");
    Run.Run(Path, Rows({1}), false);
    EXPECT_TRUE(Reports.empty());
    // The record was read and stored, so the empty listing does not come from a refused line. Its
    // checksum holds: 04+10+00+55 is 69, and the complement is 96.
    EXPECT_EQ(Data.GetByte(0x1000), 0x55);
    ASSERT_EQ(Lines().size(), 66u);
    EXPECT_EQ(Lines()[1], "020000: FF FF FF FF FF FF FF FF");
}

TEST_F(DecodeRunTest, StreamFilledByTheCallerIsListed) {
    // The caller may fill the stream directly; listing needs no LoadFile before it.
    Run.NewMemoryStream().Assign(CompilerOutput::File({{0x70000, {0x01}}}));
    Run.ListSelectedArea(Rows({21}), false);
    ASSERT_EQ(Lines().size(), 584u);
    EXPECT_EQ(Lines()[1], "070000: 01 FF FF FF FF FF FF FF");
}

TEST_F(DecodeRunTest, ListingBeforeAnyLoadFindsNoSection) {
    EXPECT_EQ(Run.MemoryStream(), nullptr);
    EXPECT_EQ(Run.RecordLine(), 0u);
    EXPECT_THROW(Run.ListSelectedArea(Rows({1}), false), E_ErrorStr);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::Read()-Error");
    EXPECT_FALSE(TReportCaption::IsAboutRecord(Reports[0].Caption));
    // The range and address listings, too, read the section from an empty stream of their own.
    TDecodeRun ranges{Data, User, Memo};
    EXPECT_THROW(ranges.ListRanges({{0x20000, 0x2000F}}), E_ErrorStr);
    TDecodeRun around{Data, User, Memo};
    EXPECT_THROW(around.ListAround(Ausgabe, 0x20000), E_ErrorStr);
    ASSERT_EQ(Reports.size(), 3u);
    EXPECT_EQ(Reports[1].Caption, "THexFileData::Read()-Error");
    EXPECT_EQ(Reports[2].Caption, "THexFileData::Read()-Error");
}

TEST_F(DecodeRunTest, AddressIsListedAroundWithinTheWindow) {
    WriteFile(CompilerOutput::File({{0x7FFF5, {0x42}}, {0x10, {0x24}}}));
    ASSERT_TRUE(Run.LoadFile(Path));
    // At the upper end the range is cut at 0x7FFFF: 144 bytes, or 18 lines, and 20 with the title
    // and the empty line. At the lower end it starts at 0 and keeps 256 bytes.
    EXPECT_EQ(Run.ListAround(Ausgabe, 0x7FFF5), std::make_pair(0x7FF70u, 0x7FFFFu));
    ASSERT_EQ(Lines().size(), 20u);
    EXPECT_EQ(Lines()[0], "Speicher 07FF70-07FFFF");
    EXPECT_EQ(Lines()[17], "07FFF0: FF FF FF FF FF 42 FF FF");
    EXPECT_EQ(Run.ListAround(Ausgabe, 0x17), std::make_pair(0x0u, 0xFFu));
    // Index 3 counts from the title of the second listing, so a call replaces the listing before
    // it.
    EXPECT_EQ(Lines()[3], "000010: 24 FF FF FF FF FF FF FF");
    EXPECT_TRUE(Reports.empty());
}

// Make runs inside the test because the paths depend on its directory, which does not exist yet
// when the cases are set up.
struct LoadCase {
    const char* Name;
    std::string (*Make)(const fs::path& dir); // gives the path to load
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.Name;
}

class LoadFileTest : public DecodeRunTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadFileTest, AnythingButARegularFileGivesAnEmptyStream) {
    if (std::string(GetParam().Name) == "Fifo" && !TestSystem::HasFifos)
        GTEST_SKIP() << TestSystem::NoFifos;
    WriteFile(CompilerOutput::File({}));
    // A filled stream comes first, so the size of 0 below proves that the failed load replaced the
    // old content.
    ASSERT_TRUE(Run.LoadFile(Path));
    ASSERT_GT(Run.MemoryStream()->Size(), 0u);
    // For the FIFO, a plain open for reading would wait for a writer that never comes, so the kind
    // of file has to be known before it is opened.
    EXPECT_FALSE(Run.LoadFile(GetParam().Make(Dir)));
    ASSERT_NE(Run.MemoryStream(), nullptr);
    EXPECT_EQ(Run.MemoryStream()->Size(), 0u);
    EXPECT_TRUE(Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LoadFileTest,
    ::testing::Values(LoadCase{"Directory", [](const fs::path& dir) { return dir.string(); }},
                      LoadCase{"Fifo",
                               [](const fs::path& dir) {
                                   const std::string fifo = (dir / "pipe").string();
                                   TestSystem::MakeFifo(fifo);
                                   return fifo;
                               }},
                      LoadCase{"Device", [](const fs::path&) { return std::string(TestSystem::Device); }},
                      LoadCase{"Missing", [](const fs::path& dir) { return (dir / "missing.x19").string(); }},
                      LoadCase{"EmptyPath", [](const fs::path&) { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
