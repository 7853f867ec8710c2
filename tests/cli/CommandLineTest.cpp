/*
 * Checks how the command line is read: which areas, mode, file and flags come out of a list of
 * words, and the exact wording when it is refused. Most of it is one table of cases, each run as a
 * test of its own through a single parameterised body. The tests after the table look at what the
 * table does not compare: the option fields, the usage lines after a refusal and the help text.
 * The parser gets a list of words and hands back true or false with a reason, so no process is
 * started and no file needs to exist.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One row of the table. Ok decides which of the last two fields counts: Rows is compared only for
// an accepted line and Error only for a refused one, so the other stays empty.
struct ArgsCase {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters
    // and digits only, as GoogleTest demands.
    const char* Name;
    // Views and not copies: the words must outlive the case, which string literals do. The
    // program's own name is not among them.
    std::vector<std::string_view> Args;
    bool Ok;
    std::set<int> Rows; // selected rows when Ok
    std::string Error;  // when not Ok
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ArgsCase. Without it a failure would print the raw bytes of the case and not its name.
void PrintTo(const ArgsCase& c, std::ostream* os) {
    *os << c.Name;
}

// Has no members of its own; it only ties the parameter type to the tests.
class CommandLineTest : public ::testing::TestWithParam<ArgsCase> {};

// Parses once and then follows one of two ways: a refused line is done after its message is
// compared, an accepted one goes on to its rows.
TEST_P(CommandLineTest, SelectsRowsOrRefuses) {
    const ArgsCase& c = GetParam();
    // Made anew for each case, so no options carry over from another.
    TCommandLine commandLine;
    std::string reason;
    // An assertion and not an expectation: with the wrong outcome, comparing the rows or the
    // message would only add noise. The reason is printed, so a line refused by mistake says why.
    ASSERT_EQ(commandLine.Parse(c.Args, reason), c.Ok) << reason;
    if (!c.Ok) {
        // The full text is compared, so a change of wording in the parser has to be made in the
        // table too.
        EXPECT_EQ(reason, c.Error);
        return;
    }
    // The selection holds one flag per area and starts at index 0, while users count rows from 1.
    // Row 3 is therefore read from Selected[2]. Collecting the rows in a set makes a failure list
    // the row numbers and not a string of flags.
    std::set<int> rows;
    for (int row = 1; row <= TDecodeRun::AreaCount; ++row)
        if (commandLine.Options().Selected[static_cast<std::size_t>(row - 1)])
            rows.insert(row);
    EXPECT_EQ(rows, c.Rows);
}

// The count of 21 is written out and not taken from AreaCount. If an area is added or removed, the
// cases that select everything fail until this number has been looked at as well.
std::set<int> AllRows() {
    std::set<int> rows;
    for (int row = 1; row <= 21; ++row)
        rows.insert(row);
    return rows;
}

// The order in the table has no effect, as each case gets its own parser. Accepted cases show that
// names ignore case, that 01 is row 1, and that a row named by number and by name is selected
// once: 20 with Systemfunktionen twice gives just {20}. After a double dash a word is an operand
// even if it looks like an option, so --dump there is taken as the file. Refused cases often have
// a single mistake; where there are two, the expected message fixes which is reported.
INSTANTIATE_TEST_SUITE_P(
    Args, CommandLineTest,
    ::testing::Values(
        ArgsCase{"Number", {"f.x19", "3"}, true, {3}, ""},
        ArgsCase{
            "NameAnyCase", {"f.x19", "objekttabelle", "USERDATA", "Verknuepfungen"}, true, {3, 11, 21}, ""},
        ArgsCase{
            "NamedTwiceListedOnce", {"f.x19", "20", "Systemfunktionen", "systemFUNKTIONEN"}, true, {20}, ""},
        ArgsCase{"All", {"f.x19", "ALL"}, true, AllRows(), ""},
        ArgsCase{"FirstAndLastRow", {"f.x19", "1", "21", "01"}, true, {1, 21}, ""},
        ArgsCase{"StdinAsFile", {"-", "Texte5"}, true, {17}, ""},
        ArgsCase{"OptionsAnywhere", {"f.x19", "--dump", "2", "--encoding=cp1252"}, true, {2}, ""},
        ArgsCase{"AfterDoubleDash", {"--", "--dump", "2"}, true, {2}, ""},
        ArgsCase{"RowZero", {"f.x19", "0"}, false, {}, "unknown area '0'"},
        ArgsCase{"RowTooHigh", {"f.x19", "22"}, false, {}, "unknown area '22'"},
        ArgsCase{"QualifiedName", {"f.x19", "TUser::CharTab"}, false, {}, "unknown area 'TUser::CharTab'"},
        ArgsCase{"TitleIsNoName", {"f.x19", "Adress-Tabelle"}, false, {}, "unknown area 'Adress-Tabelle'"},
        ArgsCase{"EveryAreaCheckedFirst", {"f.x19", "1", "bogus", "2"}, false, {}, "unknown area 'bogus'"},
        ArgsCase{"NoArguments", {}, false, {}, "missing FILE"},
        ArgsCase{"NoArea", {"f.x19", "--dump"}, false, {}, "missing AREA"},
        ArgsCase{"UnknownOption", {"-d", "f.x19", "1"}, false, {}, "unknown option '-d'"},
        ArgsCase{
            "UnknownEncoding", {"--encoding=latin1", "f.x19", "1"}, false, {}, "unknown encoding 'latin1'"},
        ArgsCase{"DiffOfAllAreas", {"--diff", "a.x19", "b.x19"}, true, AllRows(), ""},
        ArgsCase{"DiffOfSomeAreas", {"a.x19", "--diff", "b.x19", "2", "usertexte"}, true, {2, 15}, ""},
        ArgsCase{"DiffOneFileFromStdin", {"--stat", "--diff", "-", "b.x19", "3"}, true, {3}, ""},
        ArgsCase{"DiffWithoutFiles", {"--diff"}, false, {}, "--diff needs OLD and NEW"},
        ArgsCase{"DiffWithOneFile", {"--diff", "a.x19"}, false, {}, "--diff needs NEW after OLD"},
        ArgsCase{"DiffOfStdinTwice",
                 {"--diff", "-", "-"},
                 false,
                 {},
                 "--diff takes standard input for one file only"},
        ArgsCase{"DiffUnknownArea", {"--diff", "a", "b", "a"}, false, {}, "unknown area 'a'"},
        ArgsCase{"StatWithoutDiff", {"--stat", "a.x19", "2"}, false, {}, "a listing does not take --stat"},
        // Each mode refuses what it does not use, whatever the order of the options.
        ArgsCase{"InfoDump", {"--dump", "--info", "a.x19"}, false, {}, "--info does not take --dump"},
        ArgsCase{
            "InfoSqueeze", {"--info", "a.x19", "--squeeze"}, false, {}, "--info does not take --squeeze"},
        ArgsCase{"InfoStat", {"--info", "--stat", "a.x19"}, false, {}, "--info does not take --stat"},
        ArgsCase{"JsonGaps", {"--gaps", "--json", "a.x19", "2"}, false, {}, "--json does not take --gaps"},
        ArgsCase{"DiffInfo", {"--info", "--diff", "a", "b"}, false, {}, "--diff does not take --info"},
        ArgsCase{"DiffJson", {"--diff", "a", "b", "--json"}, false, {}, "--diff does not take --json"},
        ArgsCase{"JsonNamesWhatWasTyped",
                 {"--json", "a.x19", "2", "all"},
                 false,
                 {},
                 "--json lists only --info and the tables AdressTabelle, ObjektTabelle, VerbindungsTabelle, "
                 "TexteFormat, TexteAllg, UserTexte ('all')"},
        ArgsCase{"JsonTables", {"--json", "a.x19", "usertexte", "2"}, true, {2, 15}, ""},
        ArgsCase{"AllWithTheFileAlone", {"--all", "a.x19"}, true, AllRows(), ""},
        ArgsCase{"AllWithARange", {"a.x19", "--all", "0+8"}, true, AllRows(), ""},
        ArgsCase{"InfoAll", {"--all", "--info", "a.x19"}, false, {}, "--info does not take --all"},
        ArgsCase{"TextconvOfAllAreas", {"--textconv", "--squeeze", "a.x19"}, true, AllRows(), ""},
        ArgsCase{"TextconvTakesNoArea",
                 {"--textconv", "a.x19", "1"},
                 false,
                 {},
                 "--textconv takes FILE alone ('1')"},
        ArgsCase{
            "TextconvNoCrc", {"--textconv", "--crc", "a.x19"}, false, {}, "--textconv does not take --crc"},
        ArgsCase{"IncompleteWithoutCrc",
                 {"--incomplete", "a.x19", "1"},
                 false,
                 {},
                 "a listing does not take --incomplete"},
        // Each option once, whatever its spelling: the second value would go unused.
        ArgsCase{"ExportTwice",
                 {"--export=ihex", "--export=srec", "a.x19", "1"},
                 false,
                 {},
                 "--export is given twice"},
        ArgsCase{"OutputTwice",
                 {"--export=ihex", "-o", "a.hex", "--output=b.hex", "a.x19", "1"},
                 false,
                 {},
                 "-o is given twice"},
        ArgsCase{"FillTwice",
                 {"--export=bin", "--fill=00", "a.x19", "--fill=FF", "1"},
                 false,
                 {},
                 "--fill is given twice"},
        ArgsCase{"CrcTwice", {"--crc", "--crc=CRC-16/ARC", "a.x19"}, false, {}, "--crc is given twice"},
        ArgsCase{"EncodingTwice",
                 {"--encoding", "utf8", "--encoding=cp1252", "a.x19", "1"},
                 false,
                 {},
                 "--encoding is given twice"},
        ArgsCase{"DumpTwice", {"--dump", "a.x19", "1", "--dump"}, false, {}, "--dump is given twice"},
        ArgsCase{"TwiceAfterDoubleDashIsAnOperand",
                 {"--dump", "--", "a.x19", "--dump"},
                 false,
                 {},
                 "unknown area '--dump'"},
        ArgsCase{"FormatInAnyCase", {"--export=IHEX", "a.x19", "1"}, true, {1}, ""},
        ArgsCase{"PresetInAnyCase", {"--crc=SUM8", "a.x19", "1"}, true, {1}, ""},
        ArgsCase{"ArrayName", {"--export=carray", "--array-name=panel_2", "a.x19", "1"}, true, {1}, ""},
        ArgsCase{
            "ArrayNameNotC",
            {"--export=carray", "--array-name=panel-2", "a.x19", "1"},
            false,
            {},
            "--array-name: 'panel-2' is not a C name (a letter or _, then letters, digits and _, at most 56 "
            "characters)"},
        ArgsCase{"ArrayNameOfIhex",
                 {"--export=ihex", "--array-name=panel", "a.x19", "1"},
                 false,
                 {},
                 "--array-name is for --export=carray"},
        ArgsCase{"ArrayNameWithoutExport",
                 {"--array-name=panel", "a.x19", "1"},
                 false,
                 {},
                 "a listing does not take --array-name"},
        // A checksum given as an operand was meant as the option's value.
        ArgsCase{
            "CrcValueAfterASpace",
            {"--crc", "CRC-16/XMODEM", "FILE", "1"},
            false,
            {},
            "unknown area 'FILE' ('CRC-16/XMODEM' is a checksum: --crc takes it as --crc=CRC-16/XMODEM)"},
        ArgsCase{"CrcFileThatIsNoChecksum", {"--crc", "a.x19", "FILE"}, false, {}, "unknown area 'FILE'"},
        ArgsCase{"UnknownAreaName", {"a.x19", "1", "Texte6"}, false, {}, "unknown area 'Texte6'"},
        ArgsCase{"UnknownLongOption", {"--dumb", "a.x19", "1"}, false, {}, "unknown option '--dumb'"},
        ArgsCase{"EncodingAscii", {"--encoding=ascii", "a.x19", "1"}, false, {}, "unknown encoding 'ascii'"},
        ArgsCase{"NoAreaAfterFile", {"a.x19"}, false, {}, "missing AREA"},
        // Ranges.
        ArgsCase{"ReversedRange",
                 {"a.x19", "1", "20010-20000"},
                 false,
                 {},
                 "bad range '20010-20000': the end lies before the start"},
        ArgsCase{"RangeOutside",
                 {"a.x19", "7FFF0+0x20"},
                 false,
                 {},
                 "bad range '7FFF0+0x20': it reaches past 7FFFF, the end of the image"},
        ArgsCase{"MalformedRange",
                 {"a.x19", "20000-2zz"},
                 false,
                 {},
                 "bad range '20000-2zz': not START-END or START+LENGTH in hex digits"},
        ArgsCase{"EmptyLength", {"a.x19", "20000+0"}, false, {}, "bad range '20000+0': the length is 0"},
        ArgsCase{"InfoWithArea", {"--info", "a.x19", "1"}, false, {}, "--info takes no AREA ('1')"},
        ArgsCase{"JsonChars",
                 {"--json", "--chars", "a.x19", "UserTexte"},
                 false,
                 {},
                 "--json does not take --chars"},
        ArgsCase{"JsonRange",
                 {"--json", "a.x19", "0+8"},
                 false,
                 {},
                 "--json does not list ranges ('0+8'); use --info --json for the written ranges"},
        ArgsCase{"JsonDumpArea",
                 {"--json", "a.x19", "UserTexte", "GeraeteParameter"},
                 false,
                 {},
                 "--json lists only --info and the tables AdressTabelle, ObjektTabelle, VerbindungsTabelle, "
                 "TexteFormat, TexteAllg, UserTexte ('GeraeteParameter')"},
        // Checksums and exports.
        ArgsCase{"UnknownPreset",
                 {"--crc=CRC-99", "a.x19"},
                 false,
                 {},
                 "--crc: unknown checksum 'CRC-99' (x19list --help lists the presets)"},
        ArgsCase{"WidePolynomial",
                 {"--crc=width=8,poly=0x107", "a.x19"},
                 false,
                 {},
                 "--crc: the polynomial 0x107 is wider than 8 bits"},
        ArgsCase{"ExportWithoutFormat",
                 {"--export", "a.x19", "1"},
                 false,
                 {},
                 "--export needs a format: --export=bin, ihex, srec or carray"},
        ArgsCase{"UnknownFormat",
                 {"--export=elf", "a.x19", "1"},
                 false,
                 {},
                 "unknown export format 'elf' (bin, ihex, srec, carray)"},
        ArgsCase{"ExportWithoutArea",
                 {"--export=bin", "a.x19"},
                 false,
                 {},
                 "--export needs an AREA or RANGE after FILE"},
        ArgsCase{"BadFill",
                 {"--export=bin", "--fill=100", "a.x19", "1"},
                 false,
                 {},
                 "--fill needs one byte in hex, 00 to FF ('100')"},
        ArgsCase{
            "FillWithoutExport", {"--fill=00", "a.x19", "1"}, false, {}, "a listing does not take --fill"},
        ArgsCase{"RecordSizeForBinary",
                 {"--export=bin", "--record-size=32", "a.x19", "1"},
                 false,
                 {},
                 "--record-size is for --export=ihex and --export=srec"},
        ArgsCase{"BadRecordSize",
                 {"--export=ihex", "--record-size=64", "a.x19", "1"},
                 false,
                 {},
                 "--record-size takes 16 or 32 ('64')"},
        ArgsCase{
            "OutputWithoutName", {"--export=ihex", "a.x19", "1", "-o"}, false, {}, "-o needs a file name"},
        // The word after -o is its file, never the option that would have taken it.
        ArgsCase{"OutputNamedAsAMode",
                 {"-o", "--export=bin", "a.x19", "1"},
                 false,
                 {},
                 "a listing does not take -o"},
        ArgsCase{
            "OutputNamedAsDiff", {"-o", "--diff", "a.x19", "1"}, false, {}, "a listing does not take -o"},
        ArgsCase{"CrcAndExport",
                 {"--crc", "--export=bin", "a.x19", "1"},
                 false,
                 {},
                 "--export does not take --crc"},
        ArgsCase{"CrcWithDump", {"--crc", "--dump", "a.x19"}, false, {}, "--crc does not take --dump"},
        ArgsCase{"CrcJsonWithoutInfo", {"--crc", "--json", "a.x19"}, false, {}, "--crc does not take --json"},
        ArgsCase{"PolynomialWithASpace",
                 {"--crc=width=8,poly= 7", "a.x19"},
                 false,
                 {},
                 "--crc: the CRC parameter poly=' 7' is not a hex number"},
        ArgsCase{"EmptyPolynomial",
                 {"--crc=width=8,poly=", "a.x19"},
                 false,
                 {},
                 "--crc: the CRC parameter poly is empty"},
        ArgsCase{"TrailingComma",
                 {"--crc=width=8,poly=7,", "a.x19"},
                 false,
                 {},
                 "--crc: an empty CRC parameter (a leading, trailing or double comma)"},
        ArgsCase{
            "ChecksumAsAnOperand",
            {"--crc", "CRC-16/XMODEM", "a.x19", "1"},
            false,
            {},
            "unknown area 'a.x19' ('CRC-16/XMODEM' is a checksum: --crc takes it as --crc=CRC-16/XMODEM)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// One parser takes three command lines in a row, so this also shows that Parse starts from the
// defaults each time and keeps nothing of the line before.
TEST(CommandLineOptionsTest, ReadsFlagsAndFile) {
    TCommandLine commandLine;
    std::string reason;
    // The encoding is given here as a word of its own, where the table mostly joins it with an
    // equals sign. That word must not be taken for the file, which is checked two lines further
    // on.
    ASSERT_TRUE(commandLine.Parse({"--encoding", "cp1252", "--dump", "dir/a.x19", "all"}, reason));
    EXPECT_TRUE(commandLine.Options().Dump);
    EXPECT_EQ(commandLine.Options().Encoding, TEncoding::Cp1252);
    EXPECT_EQ(commandLine.Options().File, "dir/a.x19");
    EXPECT_EQ(commandLine.Options().Mode, TMode::Listing);
    // With --diff the first two operands are both files, the old one and then the new one. No area
    // follows, which is accepted here, while a listing would be refused for it.
    ASSERT_TRUE(commandLine.Parse({"--diff", "--stat", "old.x19", "new.x19"}, reason));
    EXPECT_EQ(commandLine.Options().Mode, TMode::Diff);
    EXPECT_TRUE(commandLine.Options().Stat);
    EXPECT_EQ(commandLine.Options().File, "old.x19");
    EXPECT_EQ(commandLine.Options().NewFile, "new.x19");
    ASSERT_TRUE(commandLine.Parse({"a.x19", "1"}, reason));
    // The first line had turned the dump on and chosen cp1252; both must be back at their
    // defaults, although this line names neither.
    EXPECT_FALSE(commandLine.Options().Dump);
    EXPECT_EQ(commandLine.Options().Encoding, TEncoding::Utf8);
}

// The usage form shown is that of the mode asked for, also when an option before it was refused.
TEST(CommandLineOptionsTest, UsageFormOfTheModeAskedFor) {
    // Each pair has a command line that is refused and the usage form expected for it. With --json
    // and --info together the form is that of --info, with --json and --diff that of --diff. In
    // the last pair --diff stands after a double dash and is thus an operand, so the form is that
    // of a plain listing.
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"a.x19", "bogus"},
         "x19list [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE AREA|RANGE..."},
        {{"--bogus", "--info", "a.x19"},
         "x19list --info [--json] [--crc[=CHECKSUM]] [--incomplete] [--encoding=...] FILE"},
        {{"--json", "a.x19", "1"}, "x19list --json FILE TABLE [TABLE...]"},
        {{"--info", "--json", "a.x19", "1"},
         "x19list --info [--json] [--crc[=CHECKSUM]] [--incomplete] [--encoding=...] FILE"},
        {{"--textconv", "--export=bin", "a.x19"},
         "x19list --textconv [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE"},
        {{"--json", "--diff", "a", "b"},
         "x19list --diff [--stat] [--chars] [--gaps] [--squeeze] [--dump] "
         "[--encoding=...]\nx19list:                 OLD NEW [AREA|RANGE...]"},
        {{"--", "--diff"},
         "x19list [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE AREA|RANGE..."},
    };
    // A new parser for each pair, so that a mode chosen by one line cannot show in the usage of
    // the next.
    for (const auto& [args, form] : cases) {
        TCommandLine commandLine;
        std::string reason;
        // Each line here has to fail, as the usage belongs to a refusal. The form is printed to
        // tell which pair it was.
        ASSERT_FALSE(commandLine.Parse(args, reason)) << form;
        // Each line of the output begins with the program's name. The form for --diff takes two
        // lines, so its expected text carries a second prefix and the blanks that line it up.
        EXPECT_EQ(commandLine.UsageLines(),
                  "x19list: usage: " + form + "\nx19list: x19list --help lists the areas\n");
    }
}

// A console of 80 columns shows --help without a line running over.
TEST(CommandLineOptionsTest, HelpFitsEightyColumns) {
    const std::string text = TCommandLine::Help();
    // Walks through the text line by line: start is the first character of a line and end its line
    // feed. The loop stops when no further line feed is found.
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        // Taken without the line feed, which needs no column of its own.
        const std::string line = text.substr(start, end - start);
        // Counts characters and not bytes. In UTF-8 the bytes after the first one of a character
        // have the form 10xxxxxx and are left out, so ä, the two bytes C3 A4, counts as one
        // column.
        std::size_t columns = 0;
        for (const char ch : line)
            columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0; // UTF-8 lead bytes
        // An expectation and not an assertion, so one run reports each line that is too long,
        // together with its text.
        EXPECT_LE(columns, 80U) << line;
    }
#ifdef _WIN32
    // Windows has no /dev/stdin and no process substitution.
    EXPECT_EQ(text.find("/dev/stdin"), std::string::npos);
    // How the umlauts get through a pipe into a console of another code page.
    EXPECT_NE(text.find("chcp 65001"), std::string::npos);
#endif
}

// Both options are accepted without FILE or AREA, although either would be missing from an
// ordinary listing.
TEST(CommandLineOptionsTest, HelpAndVersionNeedNoOperands) {
    TCommandLine commandLine;
    std::string reason;
    ASSERT_TRUE(commandLine.Parse({"--version"}, reason));
    EXPECT_TRUE(commandLine.Options().Version);
    // The word after --help names no area and would be refused in a listing. A user who asks for
    // help gets it whatever else was typed after it here.
    ASSERT_TRUE(commandLine.Parse({"--help", "bogus"}, reason));
    EXPECT_TRUE(commandLine.Options().Help);
}

} // namespace
