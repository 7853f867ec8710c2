/*
 * Runs x19list --diff as a child process on the two example files and on small made-up inputs, and
 * checks its exit status, stdout and stderr. In these tests status 0 goes with equal content, 1
 * with a difference and 2 with input that could not be read in full. Longer outputs are compared
 * with golden files, so Run first cuts the build's example paths to bare file names. One table
 * drives the plain comparisons of the examples; the tests after it cover ranges, gaps, file names,
 * standard input and damaged or missing files.
 */
#include "ChildProcess.h"
#include "CompilerOutput.h"
#include "FileSystemPath.h"
#include "TempFolder.h"
#include "X19listRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

// X19LIST, EXAMPLE_FILE, EXAMPLE_FILE_2 and GOLDEN_DIR come from the build.
// The golden comparisons (remade by golden/remake.sh) are x19list --diff's stdout for the two example files
// (kd358-heizung-2.x19 is the next build of kd358-heizung.x19, made by the same
// script), with the paths cut to the file names; checked by eye against the
// listings of both files when they were made.

namespace {

namespace fs = std::filesystem;

const std::string OldName = fs::path(EXAMPLE_FILE).filename().string();
const std::string NewName = fs::path(EXAMPLE_FILE_2).filename().string();

// Works on a copy of the text, from left to right. from must not be empty: find would match at
// every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so replacing a by aa in "ba" gives "baa" and
    // stops, though the new text contains a again.
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

class X19listDiffTest : public TX19listRun {
protected:
    // Runs x19list; the example paths in its output become their file names.
    TProcessResult Run(const std::vector<std::string>& args,
                       const std::string& stdinPath = TChildProcess::NullDevice) {
        // The qualified name is needed: this Run hides the base one, and a plain call would call
        // itself without end.
        TProcessResult result = TX19listRun::Run(args, stdinPath);
        // Only the two example paths are shortened. Files a test writes itself keep their full
        // path in the output, so expectations must use that path.
        for (std::string* text : {&result.Out, &result.Err}) {
            *text = ReplaceAll(*text, EXAMPLE_FILE, OldName);
            *text = ReplaceAll(*text, EXAMPLE_FILE_2, NewName);
        }
        return result;
    }

    static std::string Golden(const std::string& name) {
        return TTempFolder::Read(fs::path(GOLDEN_DIR) / name);
    }
};

// One row of the table below. Name becomes the last part of the test's name, so it must be unique
// and made of letters and digits only.
struct GoldenDiffCase {
    const char* Name;
    std::vector<std::string> Args; // OLD and NEW stand for the two example files
    int Status;
    const char* Golden; // null: no output
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing case is shown as raw bytes.
void PrintTo(const GoldenDiffCase& c, std::ostream* os) {
    *os << c.Name;
}

class GoldenDiffTest : public X19listDiffTest, public ::testing::WithParamInterface<GoldenDiffCase> {};

TEST_P(GoldenDiffTest, ComparesTheExamplesAsCommitted) {
    std::vector<std::string> args = GetParam().Args;
    // The placeholders are swapped here for the real paths: --diff OLD NEW 15 becomes --diff, two
    // paths and 15. Other arguments pass through unchanged.
    for (std::string& arg : args)
        arg = arg == "OLD" ? EXAMPLE_FILE : arg == "NEW" ? EXAMPLE_FILE_2 : arg;
    const TProcessResult result = Run(args);
    EXPECT_EQ(result.Status, GetParam().Status);
    // Holds for status 1 too: a difference is a result, not an error, and must leave stderr empty.
    EXPECT_TRUE(result.Err.empty()) << result.Err;
    EXPECT_EQ(result.Out, GetParam().Golden ? Golden(GetParam().Golden) : std::string());
}

// Status follows the areas asked for, not the whole files: CharTab and Texte5 are alike in both,
// so that case ends with 0 and prints nothing. With --stat even equal files give output, hence its
// golden file.
INSTANTIATE_TEST_SUITE_P(
    Examples, GoldenDiffTest,
    ::testing::Values(
        GoldenDiffCase{"EqualFiles", {"--diff", "OLD", "OLD"}, 0, nullptr},
        GoldenDiffCase{"EqualFilesStat", {"--diff", "--stat", "NEW", "NEW"}, 0, "diff-equal-stat.txt"},
        GoldenDiffCase{
            "OneByteInADump", {"--diff", "OLD", "NEW", "GrenzwertParameter"}, 1, "diff-dump-byte.txt"},
        GoldenDiffCase{"TextChanged", {"--diff", "OLD", "NEW", "15"}, 1, "diff-text.utf8.txt"},
        GoldenDiffCase{"TextChangedCp1252",
                       {"--encoding=cp1252", "--diff", "OLD", "NEW", "15"},
                       1,
                       "diff-text.cp1252.txt"},
        GoldenDiffCase{"BusEntryAdded", {"--diff", "OLD", "NEW", "AdressTabelle"}, 1, "diff-bus-entry.txt"},
        GoldenDiffCase{"BusTableWithDump", {"--dump", "--diff", "OLD", "NEW", "4"}, 1, "diff-bus-dump.txt"},
        GoldenDiffCase{"EqualAreaOfChangedFiles", {"--diff", "OLD", "NEW", "CharTab", "Texte5"}, 0, nullptr},
        GoldenDiffCase{"AllAreas", {"--diff", "OLD", "NEW"}, 1, "diff-all.utf8.txt"},
        GoldenDiffCase{"Stat", {"--stat", "--diff", "OLD", "NEW", "all"}, 1, "diff-stat.txt"},
        GoldenDiffCase{"SqueezeAndChars",
                       {"--diff", "--squeeze", "--chars", "OLD", "NEW", "GrenzwertParameter", "UserData",
                        "AdressTabelle"},
                       1,
                       "diff-squeeze-chars.utf8.txt"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Ranges are compared after the areas, an equal one not shown; --stat names each by its bounds.
TEST_F(X19listDiffTest, RangesAsAreas) {
    // Two ways to write a range: start and length, where 3B400+0x10 covers 3B400 to 3B40F, and
    // first and last address, both included.
    const std::vector<std::string> ranges{"3B400+0x10", "70018-7001F", "20000-2000F"};
    std::vector<std::string> args{"--diff", EXAMPLE_FILE, EXAMPLE_FILE_2};
    args.insert(args.end(), ranges.begin(), ranges.end());
    const TProcessResult unified = Run(args);
    // Goes in right behind --diff, so both runs compare the same files and ranges. The golden file
    // holds the two outputs in this order, the unified one first.
    args.insert(args.begin() + 1, "--stat");
    const TProcessResult stat = Run(args);
    EXPECT_EQ(unified.Status, 1);
    EXPECT_EQ(stat.Status, 1);
    EXPECT_EQ(unified.Out + stat.Out, Golden("diff-ranges.txt"));
}

// Bytes alike in both files, written by a record in one and by none in the other: equal
// listings without --gaps, a change with it.
TEST_F(X19listDiffTest, GapsCompareWhichBytesRecordsWrote) {
    // The second record writes FF to 20A02 and 20A03, the value an unwritten byte counts as, so
    // the two files differ only in which bytes were written.
    const std::string written =
        WriteInput("written.x19", CompilerOutput::File({{0x20A00, {0x01, 0x00}}, {0x20A02, {0xFF, 0xFF}}}));
    const std::string unwritten =
        WriteInput("unwritten.x19", CompilerOutput::File({{0x20A00, {0x01, 0x00}}}));
    EXPECT_EQ(Run({"--diff", written, unwritten, "AdressTabelle", "20A00+8"}).Status, 0);
    const TProcessResult gaps =
        Run({"--diff", "--gaps", "--stat", written, unwritten, "AdressTabelle", "20A00+8"});
    EXPECT_EQ(gaps.Status, 1) << gaps.Err;
    // The range covers the same two bytes as the area, and both are listed, so the total counts
    // them twice: 2 + 2 = 4.
    EXPECT_EQ(gaps.Out, "AdressTabelle       2 lines changed (-1 +1), 2 bytes changed\n"
                        "020A00-020A07       2 lines changed (-1 +1), 2 bytes changed\n"
                        "2 areas differ: 4 lines changed (-2 +2), 4 bytes changed\n");
}

// File names are the file system's bytes in either encoding, not Windows-1252 text.
TEST_F(X19listDiffTest, FileNamesKeepTheirBytes) {
    const std::string path = TFileSystemPath::Text(Dir / TFileSystemPath::From("W\xC3\xA4rme.x19"));
    // A copy under another name is not one of the example paths, so Run leaves it alone and the
    // header can be checked byte for byte.
    fs::copy_file(EXAMPLE_FILE, TFileSystemPath::From(path));
    for (const char* encoding : {"--encoding=utf8", "--encoding=cp1252"}) {
        const TProcessResult result = Run({encoding, "--diff", path, EXAMPLE_FILE_2, "GrenzwertParameter"});
        EXPECT_EQ(result.Status, 1) << result.Err;
        EXPECT_NE(result.Out.find("\n--- " + path + "\n+++ " + NewName + "\n"), std::string::npos)
            << result.Out;
    }
}

TEST_F(X19listDiffTest, StandardInputAsOneFile) {
    const TProcessResult result = Run({"--diff", "--stat", "-", EXAMPLE_FILE_2}, EXAMPLE_FILE);
    EXPECT_EQ(result.Status, 1);
    // The same golden file as the Stat case, which names "all": leaving out the areas and reading
    // one file from standard input must not change the output.
    EXPECT_EQ(result.Out, Golden("diff-stat.txt"));
}

TEST_F(X19listDiffTest, BadRecordIsReportedForItsFileAndTheRestCompared) {
    std::string text = TTempFolder::Read(EXAMPLE_FILE_2);
    const std::string record = ":100010004D75737465726861757300D0DA3401FFD0";
    const std::size_t pos = text.find(record);
    ASSERT_NE(pos, std::string::npos);
    // Only the last checksum digit changes, D0 to D1; the data bytes stay as they were.
    text[pos + record.size() - 1] = '1'; // line 57, the second record of User-Data
    const std::string bad = WriteInput("bad.x19", text);
    const TProcessResult result = Run({"--diff", EXAMPLE_FILE, bad, "UserData", "AdressTabelle"});
    // Trouble outranks a difference: the areas are still compared and printed, but the status is
    // 2, not 1.
    EXPECT_EQ(result.Status, 2);
    const std::string badLine = record.substr(0, record.size() - 1) + "1";
    EXPECT_EQ(result.Err.rfind("THexFileData::AuswertungIntelHex()-Error\nchecksumme-error '" + badLine, 0),
              0u)
        << result.Err;
    EXPECT_NE(result.Err.find("\nx19list: " + bad + ":57: checksumme-error '" + badLine + "'!\n"),
              std::string::npos)
        << result.Err;
    // The damaged copy has a temporary path that Run does not shorten, so it is cut here to the
    // name the golden file uses.
    EXPECT_EQ(ReplaceAll(result.Out, bad, NewName), Golden("diff-bad-record.txt"));
}

TEST_F(X19listDiffTest, UnreadableFilesAreNamedAndTheOtherStillBuilt) {
    const std::string noSection = WriteInput("nosection.x19", "<Header>\r\n");
    const std::string missing = (Dir / "missing.x19").string();
    struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"--diff", missing, EXAMPLE_FILE}, "x19list: " + missing + ": no such file\n"},
        {{"--diff", EXAMPLE_FILE, Dir.string()}, "x19list: " + Dir.string() + ": is a folder\n"},
        {{"--diff", TChildProcess::NullDevice, Dir.string()},
         "x19list: " + std::string(TChildProcess::NullDevice) +
             ": is not a regular file\nx19list: " + Dir.string() + ": is a folder\n"},
        {{"--diff", missing, noSection},
         "x19list: " + missing +
             ": no such file\nTHexFileData::Read()-Error\n"
             "THexFileData::Read: <UserSoftware> not found!\n"},
    };
    // Where both inputs are bad, both messages are expected in argument order, which shows that
    // the second file is read although the first failed.
    for (const auto& c : cases) {
#ifdef _WIN32
        // mingw's std::filesystem sees nothing behind a device name and reports
        // "no such file"; the device is refused all the same.
        if (c.Args[1] == TChildProcess::NullDevice)
            continue;
#endif
        const TProcessResult result = Run(c.Args);
        EXPECT_EQ(result.Status, 2) << c.Args[1];
        EXPECT_TRUE(result.Out.empty()) << result.Out;
        // Compares only the start of stderr, as more lines may follow.
        EXPECT_EQ(result.Err.rfind(c.Err, 0), 0u) << result.Err;
    }
    const TProcessResult section = Run({"--diff", EXAMPLE_FILE, noSection});
    // In the words of every other mode.
    EXPECT_TRUE(section.Err.ends_with("\nx19list: " + noSection + ": no section <UserSoftware>\n"))
        << section.Err;
}

TEST_F(X19listDiffTest, ReadOutsideTheWindowIsTrouble) {
    // One block of 0x80000 - 0x4FFF0 = 0x30010 bytes without a zero byte among them, so a text
    // starting in it finds no end before the last address.
    const std::string runaway = WriteInput(
        "runaway.x19", CompilerOutput::File({{0x4FFF0, CompilerOutput::Bytes(0x80000 - 0x4FFF0, 'x')}}));
    const TProcessResult result = Run({"--diff", EXAMPLE_FILE, runaway, "UserTexte"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_NE(result.Err.find("THexFileData::GetPointer()-Error\n"), std::string::npos);
    EXPECT_NE(result.Err.find("x19list: " + runaway + ": * dwAddr > dwAddrEnd *\n"), std::string::npos)
        << result.Err;
    // The old file's first text still shows as removed, so the failed read does not cost the
    // output made before it.
    EXPECT_NE(result.Out.find("\n-040000: Heizung\n"), std::string::npos);
}

} // namespace
