/*
 * Runs x19list as a child process and checks its exit status, standard output and standard error
 * for the example file, damaged copies of it and small made-up inputs. The fixture loads the
 * example before each test; helpers write the changed inputs and the tests pass their paths to the
 * next run. Four statuses recur: 0 for a listing without a report, 1 when a bad record was
 * reported but the listing still came out, 2 when the run ended early, and 64 for a usage error.
 * Expected text is often spelled as bytes, because one character differs between UTF-8 and cp1252.
 */
#include "ChildProcess.h"
#include "CompilerOutput.h"
#include "FileSystemPath.h"
#include "ProjectVersion.h"
#include "TempFolder.h"
#include "X19listRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

// X19LIST, EXAMPLE_FILE and GOLDEN_DIR come from the build.
// The golden listings are x19list's stdout for the example file, checked by eye
// and against iconv when they were made (golden/remake.sh remakes them):
//   x19list [--encoding=cp1252] FILE Systemfunktionen UserTexte texteformat TEXTEALLG 10
//   x19list --dump FILE 14

namespace {

namespace fs = std::filesystem;

// Counts line feeds, so a last line without one is not counted.
std::size_t CountLines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Text after the last line feed is left out, so a complete output gives no extra empty entry:
// "a\nb" gives just "a", while "a\n\n" gives "a" and an empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
        lines.push_back(text.substr(start, lf - start));
    return lines;
}

class X19listTest : public TX19listRun {
protected:
    void SetUp() override {
        Example = TTempFolder::Read(EXAMPLE_FILE);
        // A fatal failure here keeps the test body from running; the bodies rely on positions
        // found by searching the example.
        ASSERT_FALSE(Example.empty());
    }

    // The example with the data record on 1-based line `line` given a wrong checksum.
    std::string ExampleWithBadChecksum(std::size_t line) {
        std::string text = Example;
        std::size_t pos = 0;
        for (std::size_t i = 1; i < line; ++i)
            pos = text.find('\n', pos) + 1;
        // The last character before the CR is the low hex digit of the checksum. Writing 0, or 1
        // where it already is 0, always changes it and keeps the record's length, so the record
        // fails on its checksum and not on its length.
        const std::size_t digit = text.find('\r', pos) - 1;
        text[digit] = text[digit] == '0' ? '1' : '0';
        // Kept without the line end, the form in which the reports quote it.
        BadLine = text.substr(pos, text.find('\r', pos) - pos);
        return WriteInput("bad.x19", text);
    }

    // gtest builds a new fixture object for each test, so this is read afresh every time; tests
    // alter copies of it.
    std::string Example;
    // Empty until ExampleWithBadChecksum has run, so read it only after that call.
    std::string BadLine;
};

TEST_F(X19listTest, VersionAndHelp) {
    TProcessResult version = Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "x19list " DISASSEMBLER_VERSION "\n");

    TProcessResult help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    // rfind from position 0 can match only at the very start, so a result of 0 means "begins
    // with"; later tests use the same check.
    EXPECT_EQ(help.Out.rfind("usage: x19list [--dump] [--encoding=utf8|cp1252] FILE AREA [AREA...]\n", 0),
              0u);
    EXPECT_NE(help.Out.find("\n 1  GeraeteParameter "), std::string::npos);
    EXPECT_NE(help.Out.find("\n11  Verknuepfungen      Verkn\xC3\xBCpfungen "), std::string::npos);
    EXPECT_NE(help.Out.find("\n21  UserData "), std::string::npos);
    EXPECT_TRUE(help.Err.empty());
}

struct GoldenCase {
    // Becomes part of the gtest test name, so it may hold only letters, digits and underscores.
    const char* Name;
    std::vector<std::string> Args; // FILE stands for the example file
    const char* Golden;
};

// gtest finds this through argument-dependent lookup and shows the name for a failing case instead
// of the struct's raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.Name;
}

class GoldenTest : public X19listTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenTest, ListsTheExampleAsCommitted) {
    std::vector<std::string> args = GetParam().Args;
    // Only an argument that equals FILE as a whole is swapped; options and area names stay as they
    // are.
    std::replace(args.begin(), args.end(), std::string("FILE"), std::string(EXAMPLE_FILE));
    const TProcessResult result = Run(args);
    EXPECT_EQ(result.Status, 0);
    EXPECT_TRUE(result.Err.empty()) << result.Err;
    EXPECT_EQ(result.Out, TTempFolder::Read(fs::path(GOLDEN_DIR) / GetParam().Golden));
}

const std::vector<std::string> GoldenAreas{"Systemfunktionen", "UserTexte", "texteformat", "TEXTEALLG", "10"};

// Appends the areas behind the given head, because the command line takes options first, then the
// file, then the areas.
std::vector<std::string> WithAreas(std::vector<std::string> head) {
    head.insert(head.end(), GoldenAreas.begin(), GoldenAreas.end());
    return head;
}

// Utf8 and Utf8Named share one golden file, which pins UTF-8 as the encoding used when no option
// is given. The dump case picks its area by number instead of by name.
INSTANTIATE_TEST_SUITE_P(
    Example, GoldenTest,
    ::testing::Values(
        GoldenCase{"Utf8", WithAreas({"FILE"}), "texts-and-parameters.utf8.txt"},
        GoldenCase{"Cp1252", WithAreas({"--encoding=cp1252", "FILE"}), "texts-and-parameters.cp1252.txt"},
        GoldenCase{"Utf8Named", WithAreas({"--encoding=utf8", "FILE"}), "texts-and-parameters.utf8.txt"},
        GoldenCase{"DumpFlag", {"--dump", "FILE", "14"}, "texteallg-dump.utf8.txt"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(X19listTest, Utf8AndCp1252DifferOnlyInTheNonAsciiCharacters) {
    const TProcessResult utf8 = Run({EXAMPLE_FILE, "UserTexte"});
    const TProcessResult raw = Run({"--encoding=cp1252", EXAMPLE_FILE, "UserTexte"});
    // The characters ä, ¬ and ö take two bytes each in UTF-8 but one in cp1252: 0xE4, 0xAC and
    // 0xF6. None of these bytes is a line feed, so the line counts must agree.
    EXPECT_NE(utf8.Out.find("040018: W\xC3\xA4rmepumpe\xC2\xAC"
                            "gest\xC3\xB6rt\n"),
              std::string::npos);
    EXPECT_NE(raw.Out.find("040018: W\xE4rmepumpe\xAC"
                           "gest\xF6rt\n"),
              std::string::npos);
    EXPECT_EQ(CountLines(utf8.Out), CountLines(raw.Out));
}

TEST_F(X19listTest, StandardInputAsFile) {
    const TProcessResult fromFile = Run({EXAMPLE_FILE, "all"});
    // A dash as FILE means standard input, and the second argument of Run names the file fed to
    // it.
    const TProcessResult fromStdin = Run({"-", "all"}, EXAMPLE_FILE);
    EXPECT_EQ(fromStdin.Status, 0);
    EXPECT_EQ(fromStdin.Out, fromFile.Out);
}

TEST_F(X19listTest, AreasListedOnceInTableOrder) {
    const TProcessResult result = Run({EXAMPLE_FILE, "20", "1", "systemfunktionen", "Texte5"});
    EXPECT_EQ(result.Status, 0);
    const std::vector<std::string> lines = SplitLines(result.Out);
    // Four arguments give only two listings, of 66 and 34 lines: 20, systemfunktionen and Texte5
    // select the same area. Area 1 comes first although it was given second, and the lower-case
    // name matches too.
    ASSERT_EQ(lines.size(), 66u + 34u);
    EXPECT_EQ(lines[0], "Geraete-Parameter");
    EXPECT_EQ(lines[66], "Systemfunktionen");
}

TEST_F(X19listTest, AllListsEveryArea) {
    const TProcessResult result = Run({EXAMPLE_FILE, "all"});
    EXPECT_EQ(result.Status, 0);
    const std::vector<std::string> lines = SplitLines(result.Out);
    // This count and the positions below belong to the example file and change with it.
    ASSERT_EQ(lines.size(), 35631u);
    EXPECT_EQ(lines[0], "Geraete-Parameter");
    EXPECT_EQ(lines[66], "Adress-Tabelle");
    EXPECT_EQ(lines[73], "020A0C Adresse-0005: 0x0B11");
    // SplitLines drops only what follows the last line feed, so an empty last entry is a real
    // blank line at the end of the listing.
    EXPECT_EQ(lines.back(), "");
}

// "all" builds the image once; its output is still exactly that of the areas listed one by one.
TEST_F(X19listTest, AllEqualsTheAreasListedOneByOne) {
    for (const std::string& path : {std::string(EXAMPLE_FILE), ExampleWithBadChecksum(8)}) {
        // The encoding option names the default, so it stands for the plain listing beside the
        // dump.
        for (const std::string dump : {"--dump", "--encoding=utf8"}) {
            const TProcessResult all = Run({dump, path, "all"});
            std::string out;
            std::string err;
            // 21 is the number of the last area in the table; this bound has to follow when the
            // table grows.
            for (int row = 1; row <= 21; ++row) {
                const TProcessResult one = Run({dump, path, std::to_string(row)});
                out += one.Out;
                err += one.Err;
            }
            EXPECT_EQ(all.Out, out) << path << " " << dump;
            // The report again for each area, the line that names the file once.
            const std::string named = "x19list: " + path + ":";
            // The first naming line stays and each later one is erased with its line feed; the
            // search resumes at the same offset because the text has moved up. For the good file
            // err is empty: npos + 1 wraps to 0, the search finds nothing and the loop body never
            // runs.
            for (std::size_t at = err.find(named, err.find(named) + 1); at != std::string::npos;
                 at = err.find(named, at))
                err.erase(at, err.find('\n', at) + 1 - at);
            EXPECT_EQ(all.Err, err) << path << " " << dump;
        }
    }
}

TEST_F(X19listTest, BadRecordIsReportedWithItsLineAndTheListingGoesOn) {
    // Line 8 of the example is a data record of the character table.
    const std::string path = ExampleWithBadChecksum(8);
    ASSERT_EQ(BadLine.rfind(":10021000", 0), 0u) << BadLine;
    const TProcessResult result = Run({path, "CharTab", "Systemfunktionen"});
    EXPECT_EQ(result.Status, 1);
    const std::vector<std::string> err = SplitLines(result.Err);
    // Entries 0 to 6 are the first area's report, 7 names the file and the line, and 8 to 14
    // repeat the report for the second area.
    ASSERT_EQ(err.size(), 2u * 7u + 1u) << result.Err; // the report for each area, the file named once
    EXPECT_EQ(err[0], "THexFileData::AuswertungIntelHex()-Error");
    EXPECT_EQ(err[1], "checksumme-error '" + BadLine + "'!");
    EXPECT_EQ(err[2], "THexFileData::Name: ''");
    EXPECT_EQ(err[5].rfind("File: image/HexFileData.cpp", 0), 0u);
    // Only the start is compared, since the number is a position in the program's source and moves
    // with edits there.
    EXPECT_EQ(err[6].rfind("Line: ", 0), 0u);
    EXPECT_EQ(err[7], "x19list: " + path + ":8: checksumme-error '" + BadLine + "'!");
    EXPECT_EQ(std::vector<std::string>(err.begin() + 8, err.end()),
              std::vector<std::string>(err.begin(), err.begin() + 7));

    // The records before the bad one are in the image, those after it are not.
    const std::vector<std::string> out = SplitLines(result.Out);
    ASSERT_EQ(out.size(), 258u + 34u);
    // Entry 0 is the title and each line shows 8 bytes, so entry 1 is 020200 and entry 3 is
    // 020210, where the bad record's data would begin. FF there shows that nothing of that record
    // was stored. Entry 258 is the second area's title, so 259 is its first data line.
    EXPECT_EQ(out[1], "020200: 80 1C 22 22 1C 00 00 00");
    EXPECT_EQ(out[3], "020210: FF FF FF FF FF FF FF FF");
    EXPECT_EQ(out[259], "03FF00: FF FF FF FF FF FF FF FF");
}

TEST_F(X19listTest, ReportTextFollowsTheEncoding) {
    // The third line is an end record with one extra byte, 0xFC, which is ü in cp1252. In both
    // records the checksum is the bitwise complement of the byte sum: 02 + 02 + 40 is 44, which
    // gives BB.
    const std::string path =
        WriteInput("umlaut.x19", "<UserSoftware>\r\n:020000024000BB\r\n:00000001FE\xFC\r\n");
    const TProcessResult utf8 = Run({path, "15"});
    EXPECT_EQ(utf8.Status, 1);
    EXPECT_NE(utf8.Err.find("too short ':00000001FE\xC3\xBC'!\n"), std::string::npos) << utf8.Err;
    EXPECT_NE(utf8.Err.find("x19list: " + path + ":3: IntelHex-Record too short ':00000001FE\xC3\xBC'!\n"),
              std::string::npos);
    const TProcessResult raw = Run({"--encoding=cp1252", path, "15"});
    EXPECT_NE(raw.Err.find("too short ':00000001FE\xFC'!\n"), std::string::npos) << raw.Err;
}

// Terminal control sequences in a text of the image and in a quoted bad record.
TEST_F(X19listTest, ControlCharactersAreShownAsPictures) {
    const std::string title = "\x1B]0;owned\x07";
    std::vector<std::uint8_t> texts(title.begin(), title.end());
    // The title is 10 bytes long, so tab, x and 0x7F lie at 04000A to 04000C and the ending zero
    // at 04000D. The second text therefore starts at 04000E.
    texts.insert(texts.end(), {'\t', 'x', 0x7F, 0x00, 0x1B, '[', '2', 'J', 0x00});
    std::string text = CompilerOutput::File({{0x40000, texts}});
    const std::string path = WriteInput("controls.x19", text);

    const TProcessResult utf8 = Run({path, "UserTexte"});
    EXPECT_EQ(utf8.Status, 0) << utf8.Err;
    // For UTF-8 a control code is shown as the character at U+2400 plus its value, so 0x1B becomes
    // U+241B; 0x7F has its own picture, U+2421.
    EXPECT_EQ(utf8.Out, "User-Texte ('\xC2\xAC' = <SPACE>)\n"
                        "040000: \u241B]0;owned\u2407\u2409x\u2421\n"
                        "04000E: \u241B[2J\n");
    const TProcessResult raw = Run({"--encoding=cp1252", path, "UserTexte"});
    // cp1252 has no such pictures, so here the control bytes come out unchanged.
    EXPECT_EQ(raw.Out, "User-Texte ('\xAC' = <SPACE>)\n040000: " + title + "\tx\x7F\n04000E: \x1B[2J\n");

    // The end record stops the build; a bad record before it is quoted in the report.
    text.insert(text.find(":00000001FE\r\n<SystemSoftware>"), ":0\x1B]2;x\x07\r\n");
    const TProcessResult report = Run({WriteInput("badcontrols.x19", text), "UserTexte"});
    EXPECT_EQ(report.Status, 1);
    EXPECT_EQ(report.Err.find('\x1B'), std::string::npos) << report.Err;
    EXPECT_NE(report.Err.find("IntelHex-Record too short ':0\u241B]2;x\u2407'!\n"), std::string::npos);
    const TProcessResult rawReport = Run({"--encoding=cp1252", WriteInput("badcontrols.x19", text), "15"});
    EXPECT_NE(rawReport.Err.find("too short ':0\x1B]2;x\x07'!\n"), std::string::npos);
}

// Paths and arguments are the user's bytes: written back unconverted in either encoding.
TEST_F(X19listTest, PathsAndArgumentsKeepTheirBytes) {
    const std::string path = ExampleWithBadChecksum(8);
    // The name holds ä as two UTF-8 bytes. A conversion to cp1252 would make one byte of them, and
    // the path would no longer be found in the error text.
    const std::string utf8Path = TFileSystemPath::Text(Dir / TFileSystemPath::From("W\xC3\xA4rme.x19"));
    fs::rename(path, TFileSystemPath::From(utf8Path));
    for (const char* encoding : {"--encoding=utf8", "--encoding=cp1252"}) {
        const TProcessResult result = Run({encoding, utf8Path, "CharTab"});
        EXPECT_EQ(result.Status, 1);
        EXPECT_NE(result.Err.find("x19list: " + utf8Path + ":8: checksumme-error"), std::string::npos)
            << result.Err;
        const TProcessResult usage = Run({encoding, utf8Path, "W\xC3\xA4rme"});
        EXPECT_EQ(usage.Status, 64);
        EXPECT_EQ(usage.Err.rfind("x19list: unknown area 'W\xC3\xA4rme'\n", 0), 0u) << usage.Err;
    }
}

// A record line far longer than any record is shortened as the window shortens it: its start,
// "…" and its length, in the report and in the note line; the report again for each area listed.
TEST_F(X19listTest, OverLongRecordIsShortened) {
    // One colon, 300000 letters and the escape make the 300002 characters named in the message.
    // The first 80 are the colon and 79 letters, so the escape at the end is not quoted.
    const std::string record = ":" + std::string(300000, 'A') + "\x1B";
    const std::string path = WriteInput("long.x19", "<UserSoftware>\r\n" + record + "\r\n");
    const TProcessResult raw = Run({"--encoding=cp1252", path, "1", "2"});
    EXPECT_EQ(raw.Status, 1);
    const std::string message =
        "IntelHex-Record too short '" + record.substr(0, 80) + "\x85'! (300002 characters)";
    const std::vector<std::string> err = SplitLines(raw.Err);
    // Again 7 report lines, the naming line and 7 report lines.
    ASSERT_EQ(err.size(), 15u);
    EXPECT_EQ(err[0], "THexFileData::AuswertungIntelHex()-Error");
    EXPECT_EQ(err[1], message);
    EXPECT_EQ(err[2], "THexFileData::Name: ''");
    EXPECT_EQ(err[7], "x19list: " + path + ":2: " + message);
    EXPECT_EQ(std::vector<std::string>(err.begin() + 8, err.end()),
              std::vector<std::string>(err.begin(), err.begin() + 7));
    const TProcessResult utf8 = Run({path, "1"});
    EXPECT_EQ(utf8.Err.substr(0, utf8.Err.find("\nTHexFileData::Name")),
              "THexFileData::AuswertungIntelHex()-Error\nIntelHex-Record too short '" + record.substr(0, 80) +
                  "\u2026'! (300002 characters)");
    // Bounds the whole error output, so a full quote of the record anywhere in it would fail.
    EXPECT_LT(utf8.Err.size(), 2000u);
}

// Up to 600 characters a record is quoted whole, as the window quotes it; beyond, shortened.
TEST_F(X19listTest, RecordIsQuotedWholeUpTo600Characters) {
    for (const std::size_t length : {std::size_t{600}, std::size_t{601}, std::size_t{70000}}) {
        // The colon counts as a character, hence length - 1 zeros.
        const std::string record = ":" + std::string(length - 1, '0');
        const std::string path = WriteInput("long.x19", "<UserSoftware>\r\n" + record + "\r\n");
        const TProcessResult result = Run({"--encoding=cp1252", path, "1"});
        const std::string whole = "'" + record + "'!\n";
        const std::string shortened =
            "'" + record.substr(0, 80) + "\x85'! (" + std::to_string(length) + " characters)\n";
        const std::string expected = length <= 600 ? whole : shortened;
        // The form that must not appear is checked as well. At 601 characters the quote drops to
        // the first 80, followed by the ellipsis and "(601 characters)".
        const std::string other = length <= 600 ? shortened : whole;
        EXPECT_NE(result.Err.find(expected), std::string::npos) << length << result.Err.substr(0, 300);
        EXPECT_EQ(result.Err.find(other), std::string::npos) << length;
        EXPECT_NE(result.Err.find(":2: "), std::string::npos);
    }
}

TEST_F(X19listTest, MissingSectionEndsTheRun) {
    std::string text = Example;
    // 14 is the length of <UserSoftware>; the rest of the file stays intact, so only the section
    // name is missing.
    text.replace(text.find("<UserSoftware>"), 14, "<UserSoftwar>");
    const std::string path = WriteInput("nosection.x19", text);
    const TProcessResult result = Run({path, "1"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Out.empty());
    EXPECT_EQ(
        result.Err.rfind("THexFileData::Read()-Error\nTHexFileData::Read: <UserSoftware> not found!\n", 0),
        0u);
    const std::size_t named = result.Err.rfind("\nx19list: ");
    EXPECT_EQ(result.Err.substr(named), "\nx19list: " + path + ": no section <UserSoftware>\n");
    // named is the line feed that ends the line before the note. The line feed before that one
    // must start "Line: ", so nothing stands between the report and the note.
    EXPECT_EQ(result.Err.rfind("\nLine: ", named), result.Err.rfind('\n', named - 1))
        << "right after the report";
}

// The report of a missing section is the file format's; the line after it names the file, in
// every mode, once.
TEST_F(X19listTest, MissingSectionIsNamedWithTheFileInEveryMode) {
    std::string text = Example;
    text.replace(text.find("<UserSoftware>"), 14, "<UserSoftwar>");
    const std::string path = WriteInput("nosection.x19", text);
    const std::string named = "x19list: " + path + ": no section <UserSoftware>\n";
    const std::vector<std::string> modes[] = {{path, "1", "2"},
                                              {"--all", path},
                                              {"--info", path},
                                              {"--info", "--json", path},
                                              {"--json", path, "UserTexte"},
                                              {"--crc", path},
                                              {"--export=ihex", path, "all"}};
    for (const std::vector<std::string>& args : modes) {
        const TProcessResult result = Run(args);
        EXPECT_EQ(result.Status, 2) << args[0];
        EXPECT_EQ(result.Err.rfind("THexFileData::Read()-Error\n", 0), 0u) << args[0] << result.Err;
        EXPECT_TRUE(result.Err.ends_with(named)) << args[0] << result.Err;
        // The first match is also the one at the very end, so there is no earlier one.
        EXPECT_EQ(result.Err.find(named), result.Err.size() - named.size()) << args[0] << " names it once";
    }
}

TEST_F(X19listTest, ReadOutsideTheWindowKeepsTheLinesBeforeIt) {
    // The x bytes fill 0x4FFF0 up to 0x80000 without a zero, so a text beginning there finds no
    // end before the read leaves the window.
    std::string text = CompilerOutput::File(
        {{0x40000, {'A', 'B', 0x00}}, {0x4FFF0, CompilerOutput::Bytes(0x80000 - 0x4FFF0, 'x')}});
    const TProcessResult result = Run({WriteInput("runaway.x19", text), "UserTexte", "UserData"});
    EXPECT_EQ(result.Status, 2);
    // The title and the text already listed are kept; UserData, asked for second, does not even
    // get its title.
    EXPECT_EQ(result.Out, "User-Texte ('\xC2\xAC' = <SPACE>)\n040000: AB\n");
    EXPECT_EQ(result.Err.rfind("THexFileData::GetPointer()-Error\n* dwAddr > dwAddrEnd *\n", 0), 0u);
}

TEST_F(X19listTest, EndedRunAfterAReportIsStillEnded) {
    std::string text = CompilerOutput::File(
        {{0x40000, {'A', 'B', 0x00}}, {0x4FFF0, CompilerOutput::Bytes(0x80000 - 0x4FFF0, 'x')}});
    // Placed behind all data records, the bad record leaves the image complete, so the runaway
    // text is still there to be read.
    text.insert(text.find(":00000001FE\r\n<SystemSoftware>"),
                ":0100000000\r\n"); // bad checksum after all data
    const TProcessResult result = Run({WriteInput("both.x19", text), "UserTexte"});
    // Both problems are reported, and the ended run's 2 wins over the bad record's 1.
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Err.rfind("THexFileData::AuswertungIntelHex()-Error\n", 0), 0u);
    EXPECT_NE(result.Err.find("THexFileData::GetPointer()-Error\n"), std::string::npos);
}

// The process end of a usage error: status 64, nothing on standard output, the reason and the usage form
// on standard error. Each rule's reason is in the command line's table.
TEST_F(X19listTest, UsageErrorRefusesBeforeReadingAnything) {
    // The valid area 1 comes first, yet nothing of it is listed: one unknown name refuses the
    // whole command.
    const TProcessResult result = Run({EXAMPLE_FILE, "1", "Texte6"});
    EXPECT_EQ(result.Status, 64);
    EXPECT_TRUE(result.Out.empty());
    EXPECT_EQ(result.Err,
              "x19list: unknown area 'Texte6'\n"
              "x19list: usage: x19list [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE "
              "AREA|RANGE...\n"
              "x19list: x19list --help lists the areas\n");
}

} // namespace
