/*
 * Checks the checksums and exports of x19list against independent tools: srec_cat computes or
 * reads back the same bytes, and a C or C++ compiler builds the exported arrays into programs that
 * print them. The fixture writes two input files anew for each test, the example and a sparse one,
 * and gives each program run a folder of its own. Tests that need an outside tool are compiled
 * only where the build found it. The rest check the text and JSON output, and that failed writes,
 * bad records and missing files leave no export behind.
 */
#include "ChildProcess.h"
#include "CompilerOutput.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// X19LIST and EXAMPLE_FILE come from the build; SREC_CAT and C_COMPILER where they were found.
// The checksums and exports of x19list are checked against srec_cat (package srecord), which
// reads the section's records itself, and the C array against what a C compiler makes of it.

namespace {

namespace fs = std::filesystem;

// Both bounds belong to the area. srec_cat wants the end one past the last byte, hence the Last +
// 1 wherever a range is handed to it.
struct TArea {
    const char* Name;
    std::uint32_t First;
    std::uint32_t Last;
};

class X19listExtractTest : public ::testing::Test {
protected:
    // Files and Paths run in parallel: index 0 is the example, 1 the sparse file. The tests rely
    // on this order.
    void SetUp() override {
        Files = {
            {"example", TTempFolder::Read(EXAMPLE_FILE)},
            // Sparse: a few bytes in two areas, far apart, and the window's last byte.
            {"sparse", CompilerOutput::File({{0x20010, {0x12, 0x34, 0x56}},
                                             {0x3FF00, CompilerOutput::Bytes(40, 0xA5)},
                                             {0x7FFFF, {0x77}}})},
        };
        for (const auto& [name, text] : Files)
            Paths.push_back(Folder.Write(name + ".x19", text));
        // These are subfolders so that nothing put in them counts as a regular file of the main
        // folder, which the failed-write test counts.
        for (const char* streams : {"x19list", "srec_cat", "cc", "run", "limited"})
            fs::create_directory(Folder.Path() / streams);
    }

    TProcessResult X19list(const std::vector<std::string>& args,
                           const std::string& stdinPath = TChildProcess::NullDevice) {
        return RunProcess(X19LIST, args, Folder.Path() / "x19list", stdinPath);
    }

#ifdef SREC_CAT
    // The section's records as srec_cat reads them (this format's checksums are not the standard ones).
    std::string SectionRecords(const std::string& text, const std::string& name) {
        // 16 is the length of the tag with its line end, 14 + 2, so the text starts at the first
        // record. The tag is expected to be there.
        const std::size_t start = text.find("<UserSoftware>\r\n") + 16;
        // The next section's tag ends the records. The + 2 keeps the line end of the last record;
        // without a further section everything up to the end is taken.
        const std::size_t end = text.find("\r\n<", start);
        return Folder.Write(name + ".hex",
                            text.substr(start, end == std::string::npos ? end : end + 2 - start));
    }
    std::string SrecCat(const std::vector<std::string>& args) {
        const TProcessResult r = RunProcess(SREC_CAT, args, Folder.Path() / "srec_cat");
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns a string.
        EXPECT_EQ(r.Status, 0) << r.Err;
        return r.Out;
    }
    static std::string Hex(std::uint32_t value) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%X", value);
        return text;
    }
    // srec_cat's checksum of the bytes First..Last with unwritten bytes as 0xFF, as hex digits.
    std::string SrecCatChecksum(const std::string& records, TArea range,
                                const std::vector<std::string>& crc) {
        // srec_cat applies its filters in the order given: cut to the range, fill the holes with
        // FF, then compute. Filling after the checksum would leave unwritten bytes out of it.
        std::vector<std::string> args{records,
                                      "-intel",
                                      "-ignore-checksums",
                                      "-crop",
                                      Hex(range.First),
                                      Hex(range.Last + 1),
                                      "-fill",
                                      "0xFF",
                                      Hex(range.First),
                                      Hex(range.Last + 1)};
        // For KERMIT this gives -crc16-b-e 0x1000000 -xmodem -least-to-most.
        args.push_back(crc.front()); // the address comes before the variant's options
        // The checksum is stored far above the highest address used here, 7FFFF, so it cannot
        // overwrite data.
        args.emplace_back("0x1000000");
        args.insert(args.end(), crc.begin() + 1, crc.end());
        // Keeps only the checksum bytes and moves them down to address 0; otherwise the binary
        // output would begin with filler up to their address.
        args.insert(args.end(),
                    {"-crop", "0x1000000", "0x1000008", "-offset", "-0x1000000", "-o", "-", "-binary"});
        std::string digits;
        for (const char c : SrecCat(args)) {
            char text[4];
            // Without the cast a byte from 80 up would be negative where char is signed and print
            // as FFFFFF.. instead of two digits. Two checksum bytes give four digits, four give
            // eight.
            std::snprintf(text, sizeof text, "%02X", static_cast<unsigned char>(c));
            digits += text;
        }
        return digits;
    }
#endif

    // The input files and the programs' folders all lie under this folder.
    TTempFolder Folder;
    std::vector<std::pair<std::string, std::string>> Files;
    std::vector<std::string> Paths;
};

#if defined(SREC_CAT) || defined(C_COMPILER) || defined(CXX_COMPILER)
// Binary texts compared without printing them whole.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    // If one text is the start of the other, the loop stops at the shorter length: "ab" against
    // "abc" reports offset 2.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure() << actual.size() << " bytes against " << expected.size()
                                         << " expected, first difference at offset " << at;
}
#endif

// In the order x19list lists them: areas in the table's order, then ranges as given.
const TArea Areas[] = {{"GeraeteParameter", 0x20000, 0x201FF},
                       {"UserTexte", 0x40000, 0x4FFFF},
                       {"Systemfunktionen", 0x3FF00, 0x3FFFF},
                       {"3FEF0-3FF2F", 0x3FEF0, 0x3FF2F},
                       {"70000-7FFFF", 0x70000, 0x7FFFF}};

#ifdef SREC_CAT
// Takes the last word of each line after the header, so a line ending in 020000-0201FF ABCD gives
// ABCD. Use it only for areas that have a checksum, and on output that ends in a newline, since
// each step starts from the newline found.
std::vector<std::string> ValuesOfLines(const std::string& out) {
    std::vector<std::string> values;
    for (std::size_t at = out.find('\n') + 1; at < out.size();) {
        const std::size_t end = out.find('\n', at);
        const std::size_t space = out.rfind(' ', end);
        values.push_back(out.substr(space + 1, end - space - 1));
        at = end + 1;
    }
    return values;
}
#endif

TEST_F(X19listExtractTest, ChecksumLinesNameTheSetAndEachArea) {
    // The preset is given in lower case and comes back under its proper name. 17 selects Texte5,
    // which has no area, and the length in 20000+10 is hexadecimal, so it ends at 2000F.
    const TProcessResult r = X19list({"--crc=crc-16/xmodem", Paths[0], "GeraeteParameter", "17", "20000+10"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    const std::string header = "# CRC-16/XMODEM (width=16,poly=0x1021,init=0x0000,refin=false,refout=false,"
                               "xorout=0x0000); bytes that no record wrote count as FF\n";
    ASSERT_EQ(r.Out.rfind(header, 0), 0u) << r.Out;
    const std::string lines = r.Out.substr(header.size());
    // 34 characters are the name padded to 20, the 13 of the range and a blank; the checksum after
    // them is left to the comparison with srec_cat.
    EXPECT_EQ(lines.substr(0, 34), "GeraeteParameter    020000-0201FF ");
    EXPECT_NE(lines.find("\nTexte5              (no area)\n020000-02000F       020000-02000F "),
              std::string::npos)
        << lines;
    const TProcessResult all = X19list({"--crc", Paths[0]});
    EXPECT_EQ(all.Status, 0);
    EXPECT_EQ(std::count(all.Out.begin(), all.Out.end(), '\n'), 22)
        << "a header and the 21 rows of the area table";
}

TEST_F(X19listExtractTest, InfoGainsTheChecksumOfEachArea) {
    const TProcessResult crc = X19list({"--crc=CRC-32/MPEG-2", Paths[0]});
    const TProcessResult plain = X19list({"--info", Paths[0]});
    const TProcessResult info = X19list({"--info", "--crc=CRC-32/MPEG-2", Paths[0]});
    ASSERT_EQ(info.Status, 0) << info.Err;
    // Plain concatenation: --crc may add to the summary but not change a byte of it.
    EXPECT_EQ(info.Out, plain.Out + crc.Out) << "the summary as it was, then the checksum lines";
    // Without a value --crc means CRC-32, as the name checked below shows.
    const TProcessResult json = X19list({"--info", "--json", "--crc", Paths[0]});
    ASSERT_EQ(json.Status, 0) << json.Err;
    const nlohmann::json doc = nlohmann::json::parse(json.Out);
    EXPECT_EQ(doc["checksums"]["name"], "CRC-32");
    EXPECT_EQ(doc["checksums"]["unwritten"], 255);
    const nlohmann::json& first = doc["checksums"]["areas"][0];
    EXPECT_EQ(first["name"], "GeraeteParameter");
    EXPECT_EQ(first["first"], 0x20000);
    // Area 1 is the first row, so its text line must end in the same digits as the JSON entry.
    const TProcessResult line = X19list({"--crc", Paths[0], "1"});
    EXPECT_NE(line.Out.find(" " + first["hex"].get<std::string>() + "\n"), std::string::npos) << line.Out;
    char hex[16];
    // Eight digits with leading zeros, as a CRC-32 needs. The cast fits the argument to %llX,
    // whatever type std::uint64_t is on the platform.
    std::snprintf(hex, sizeof hex, "%08llX",
                  static_cast<unsigned long long>(first["value"].get<std::uint64_t>()));
    EXPECT_EQ(first["hex"], hex);
    // One less than the 21 rows of the text output, among which Texte5 has no area.
    EXPECT_EQ(doc["checksums"]["areas"].size(), 20u);
    EXPECT_FALSE(nlohmann::json::parse(X19list({"--info", "--json", Paths[0]}).Out).contains("checksums"));
}

#ifdef SREC_CAT
// Both files, five presets and five areas make 50 checksums compared.
TEST_F(X19listExtractTest, ChecksumsAgreeWithSrecCat) {
    // Each preset that srec_cat offers, with its srec_cat options.
    const std::pair<const char*, std::vector<std::string>> presets[] = {
        {"CRC-32", {"-crc32-b-e"}},
        {"CRC-16/XMODEM", {"-crc16-b-e", "-xmodem"}},
        {"CRC-16/CCITT-FALSE", {"-crc16-b-e", "-broken"}},
        {"CRC-16/KERMIT", {"-crc16-b-e", "-xmodem", "-least-to-most"}},
        {"CRC-16/ARC", {"-crc16-b-e", "-poly", "ibm", "-xmodem", "-least-to-most"}},
    };
    for (std::size_t f = 0; f < Files.size(); ++f) {
        const std::string records = SectionRecords(Files[f].second, Files[f].first);
        for (const auto& [preset, options] : presets) {
            std::vector<std::string> args{std::string("--crc=") + preset, Paths[f]};
            // The names of the two ranges in the table are also valid arguments, so areas and
            // ranges are passed alike.
            for (const TArea& area : Areas)
                args.emplace_back(area.Name);
            const TProcessResult r = X19list(args);
            ASSERT_EQ(r.Status, 0) << r.Err;
            const std::vector<std::string> values = ValuesOfLines(r.Out);
            // Must stop the test on a mismatch: the loop below uses the same index for values and
            // Areas.
            ASSERT_EQ(values.size(), std::size(Areas)) << r.Out;
            for (std::size_t i = 0; i < values.size(); ++i) {
                SCOPED_TRACE(Files[f].first + " " + preset + " " + Areas[i].Name);
                EXPECT_EQ(values[i], SrecCatChecksum(records, Areas[i], options));
            }
        }
    }
}

// Each area goes out as binary, Intel HEX and S-records, the last two with two record sizes. What
// srec_cat reads back must equal what it makes of the section's own records, so x19list is not
// compared with itself.
TEST_F(X19listExtractTest, ExportsReadBackBySrecCatToTheSameBytes) {
    for (std::size_t f = 0; f < Files.size(); ++f) {
        const std::string records = SectionRecords(Files[f].second, Files[f].first);
        for (const TArea& area : Areas) {
            SCOPED_TRACE(Files[f].first + " " + area.Name);
            // Start and one past the end, as srec_cat wants them: 20000 to 201FF becomes 0x20000
            // and 0x20200.
            const std::string region[] = {Hex(area.First), Hex(area.Last + 1)};
            // What srec_cat makes of the section itself: the area's bytes, unwritten ones as FF.
            const std::string expected =
                SrecCat({records, "-intel", "-ignore-checksums", "-crop", region[0], region[1], "-fill",
                         "0xFF", region[0], region[1], "-offset", "-" + region[0], "-o", "-", "-binary"});
            const TProcessResult bin = X19list({"--export=bin", Paths[f], area.Name});
            ASSERT_EQ(bin.Status, 0) << bin.Err;
            EXPECT_TRUE(SameBytes(bin.Out, expected));
            for (const auto& [format, srecFormat] :
                 {std::pair{"ihex", "-intel"}, std::pair{"srec", "-motorola"}}) {
                for (const char* size : {"16", "32"}) {
                    // Both record sizes write to the same file, so each result has to be checked
                    // before the next run replaces it.
                    const std::string out = (Folder.Path() / (std::string("out.") + format)).string();
                    const TProcessResult r =
                        X19list({std::string("--export=") + format, "--record-size=" + std::string(size),
                                 "-o", out, Paths[f], area.Name});
                    ASSERT_EQ(r.Status, 0) << r.Err;
                    // UserTexte of the sparse file comes here: no record writes between 40000 and
                    // 4FFFF, so the export holds nothing but the end record.
                    if (expected.find_first_not_of('\xFF') == std::string::npos &&
                        std::string(format) == "ihex") {
                        // Nothing written there: srec_cat takes no Intel HEX file without data.
                        EXPECT_EQ(TTempFolder::Read(out), ":00000001FF\r\n");
                        continue;
                    }
                    // The fill puts back the bytes the export may leave out, and the offset moves
                    // the area to address 0, so both texts start at its first byte.
                    EXPECT_TRUE(SameBytes(SrecCat({out, srecFormat, "-fill", "0xFF", region[0], region[1],
                                                   "-offset", "-" + region[0], "-o", "-", "-binary"}),
                                          expected))
                        << format << " " << size;
                }
            }
        }
    }
}
#endif

#ifdef C_COMPILER
// Uses the sparse file and two areas far apart, so most of the array is filler. It must be the
// same single block as the binary export, with the gap between the areas filled too.
TEST_F(X19listExtractTest, CArrayCompilesToTheBinaryBytes) {
    const TProcessResult bin =
        X19list({"--export=bin", "--fill=00", Paths[1], "GeraeteParameter", "3FEF0-3FF2F"});
    ASSERT_EQ(bin.Status, 0) << bin.Err;
    const TProcessResult array =
        X19list({"--export=carray", "--fill=00", "-o", (Folder.Path() / "image.c").string(), Paths[1],
                 "GeraeteParameter", "3FEF0-3FF2F"});
    ASSERT_EQ(array.Status, 0) << array.Err;
    // Start and length go to stderr so that stdout carries the array's bytes alone and can be
    // compared directly.
    Folder.Write("main.c", "#include <stdio.h>\n"
                           "extern const unsigned long x19_image_start, x19_image_length;\n"
                           "extern const unsigned char x19_image[];\n"
                           "int main(void) {\n"
                           "    fprintf(stderr, \"%lX %lu\", x19_image_start, x19_image_length);\n"
                           "    fwrite(x19_image, 1, x19_image_length, stdout);\n"
                           "    return 0;\n"
                           "}\n");
    const std::string program = (Folder.Path() / "image").string();
    const TProcessResult compiled =
        RunProcess(C_COMPILER,
                   {"-std=c99", "-Wall", "-Werror", "-o", program, (Folder.Path() / "main.c").string(),
                    (Folder.Path() / "image.c").string()},
                   Folder.Path() / "cc");
    ASSERT_EQ(compiled.Status, 0) << compiled.Err;
    const TProcessResult run = RunProcess(program, {}, Folder.Path() / "run");
    // The start is printed in hexadecimal, the length in decimal: 0x3FF30 - 0x20000 = 130864
    // bytes, from the first area's start to the second one's end.
    EXPECT_EQ(run.Err, "20000 " + std::to_string(0x3FF30 - 0x20000));
    EXPECT_TRUE(SameBytes(run.Out, bin.Out));
    // Equal outputs could both be too short, so the length is checked on its own as well.
    EXPECT_EQ(bin.Out.size(), 0x3FF30u - 0x20000u);
}
#endif

#ifdef CXX_COMPILER
// Two exports in one C++ program, each under its own name, used from another file through extern.
TEST_F(X19listExtractTest, TwoCArraysLinkIntoOneCxxProgram) {
    // The name given also prefixes the start and length constants, which is what lets two exports
    // share a program without clashing.
    const std::pair<const char*, std::string> exports[] = {{"first", Paths[0]}, {"second", Paths[1]}};
    std::string expected;
    for (const auto& [name, path] : exports) {
        const TProcessResult r =
            X19list({"--export=carray", std::string("--array-name=") + name, "-o",
                     (Folder.Path() / (std::string(name) + ".c")).string(), path, "3FEF0-3FF2F"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        // Appended in the order in which main.cpp writes the arrays.
        expected += X19list({"--export=bin", path, "3FEF0-3FF2F"}).Out;
    }
    Folder.Write("main.cpp",
                 "#include <cstdio>\n"
                 "extern const unsigned long first_start, first_length, second_start, second_length;\n"
                 "extern const unsigned char first[], second[];\n"
                 "int main() {\n"
                 "    std::fprintf(stderr, \"%lX %lu %lX %lu\", first_start, first_length,\n"
                 "                 second_start, second_length);\n"
                 "    std::fwrite(first, 1, first_length, stdout);\n"
                 "    std::fwrite(second, 1, second_length, stdout);\n"
                 "}\n");
    const std::string program = (Folder.Path() / "both").string();
    // Each export compiled as C++ on its own, so that a const without external linkage would not link.
    const TProcessResult compiled =
        RunProcess(CXX_COMPILER,
                   {"-Wall", "-Wextra", "-Werror", "-o", program, (Folder.Path() / "main.cpp").string(), "-x",
                    "c++", (Folder.Path() / "first.c").string(), (Folder.Path() / "second.c").string()},
                   Folder.Path() / "cc");
    ASSERT_EQ(compiled.Status, 0) << compiled.Err;
    const TProcessResult run = RunProcess(program, {}, Folder.Path() / "run");
    // 3FEF0 to 3FF2F, both included, is 0x40 = 64 bytes for each array.
    EXPECT_EQ(run.Err, "3FEF0 64 3FEF0 64");
    EXPECT_TRUE(SameBytes(run.Out, expected));
}
#endif

TEST_F(X19listExtractTest, AFailedWriteLeavesTheOldFileAndNoOther) {
#ifdef _WIN32
    GTEST_SKIP() << "a file size limit is a POSIX shell's";
#else
    // This file must survive the failed export. In the shell command below, $0 is x19list and "$@"
    // its arguments. The trap ignores XFSZ, and an ignored signal stays ignored across exec, so a
    // write past the limit returns an error instead of killing x19list before it can report.
    const std::string out = Folder.Write("old.hex", "old contents\n");
    // A file size limit stands in for a full disk: the write fails part way.
    const TProcessResult r = RunProcess("/bin/sh",
                                        {"-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\"", X19LIST,
                                         "--export=ihex", "-o", out, Paths[0], "all"},
                                        Folder.Path() / "limited");
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err, "x19list: " + out + ": cannot be written (File too large); nothing exported\n");
    EXPECT_EQ(TTempFolder::Read(out), "old contents\n");
    // Expected are the two inputs and old.hex, 3 in all; a leftover temporary file beside the
    // output would make it 4. Folders are not counted.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Folder.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, Paths.size() + 1) << "no temporary file is left";
    // A folder as the output must fail as well. The reason in brackets is the system's wording, so
    // only the text before it is compared.
    const TProcessResult folder = X19list({"--export=srec", "-o", Folder.Path().string(), Paths[0], "1"});
    EXPECT_EQ(folder.Status, 2);
    EXPECT_NE(folder.Err.find(": cannot be written ("), std::string::npos) << folder.Err;
#endif
}

TEST_F(X19listExtractTest, ABadRecordStopsTheExportAndMarksTheChecksums) {
    std::string text = Files[0].second;
    // Finds the first record after the section's tag; the + 2 steps over the line end to its
    // colon.
    const std::size_t record = text.find("\r\n:", text.find("<UserSoftware>")) + 2;
    // The character before the line end is the last checksum digit. Flipping its lowest bit always
    // changes it, for example 4 to 5.
    text[text.find('\r', record) - 1] ^= 1; // a wrong checksum
    const std::string bad = Folder.Write("bad.x19", text);
    const std::string out = (Folder.Path() / "never.hex").string();
    const TProcessResult exported = X19list({"--export=ihex", "-o", out, bad, "all"});
    EXPECT_EQ(exported.Status, 2);
    EXPECT_NE(exported.Err.find("x19list: the build stopped at a bad record; nothing exported\n"),
              std::string::npos)
        << exported.Err;
    // The file did not exist before, so a stopped export must not even create it.
    EXPECT_FALSE(fs::exists(out));
}

// No checksum of an incomplete image passes for a file's own: none unless --incomplete asks,
// and then every line says so.
TEST_F(X19listExtractTest, AnIncompleteImageGetsNoChecksumUnlessAsked) {
    std::string text = Files[0].second;
    const std::size_t record = text.find("\r\n:", text.find("<UserSoftware>")) + 2;
    text[text.find('\r', record) - 1] ^= 1; // a wrong checksum on line 4
    const std::string bad = Folder.Write("bad.x19", text);
    const std::string refused = "x19list: " + bad +
                                ":4: the build stopped at a bad record; no checksum of an incomplete image "
                                "(--incomplete gives them)\n";
    // One area, all areas and the summary: the refusal has to hold on each way to a checksum.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--crc", bad, "1"}, {"--crc=CRC-16/ARC", bad}, {"--info", "--crc", bad}}) {
        const TProcessResult r = X19list(args);
        EXPECT_EQ(r.Status, 2) << args[0];
        // Other messages about the record may come first, so only the end is compared.
        EXPECT_TRUE(r.Err.ends_with(refused)) << r.Err;
        // Looks for the header line alone, as --info may still print its summary.
        EXPECT_EQ(r.Out.find("# CRC"), std::string::npos) << r.Out;
    }
    const TProcessResult asked = X19list({"--crc", "--incomplete", bad, "1", "20000+10"});
    // Status 1 and not 0, so that a caller who looks only at the status can tell these checksums
    // from those of a complete image.
    EXPECT_EQ(asked.Status, 1) << asked.Err;
    const std::string note = "incomplete image: built up to line 4";
    std::size_t lines = 0;
    // Steps from line to line by the newline that ends each; the header is included and must carry
    // the note too.
    for (std::size_t at = 0; at < asked.Out.size(); at = asked.Out.find('\n', at) + 1, ++lines) {
        const std::string line = asked.Out.substr(at, asked.Out.find('\n', at) - at);
        EXPECT_TRUE(line.ends_with(note)) << line;
    }
    // The header, area 1 and the range.
    EXPECT_EQ(lines, 3u) << asked.Out;
    // rfind looks at the given position or before it, so equality means that the second line
    // starts with this text.
    EXPECT_EQ(asked.Out.rfind("GeraeteParameter    020000-0201FF ", asked.Out.find('\n') + 1),
              asked.Out.find('\n') + 1);
    const TProcessResult info = X19list({"--info", "--crc", "--incomplete", bad});
    EXPECT_EQ(info.Status, 1);
    EXPECT_NE(info.Out.find("GeraeteParameter    020000-0201FF "), std::string::npos);
    const TProcessResult json = X19list({"--info", "--json", "--crc", "--incomplete", bad});
    const nlohmann::json doc = nlohmann::json::parse(json.Out);
    EXPECT_EQ(doc["complete"], false);
    EXPECT_EQ(doc["checksums"]["areas"].size(), 20u);
    EXPECT_EQ(doc["reports"][0]["line"], 4);
    // A complete image's lines stay as they were with or without the option.
    EXPECT_EQ(X19list({"--crc", "--incomplete", Paths[0]}).Out, X19list({"--crc", Paths[0]}).Out);
}

// Custom parameters that are a preset's take its name; others are named by their parameters.
TEST_F(X19listExtractTest, CustomParametersAreNamedByWhatTheyAre) {
    const TProcessResult preset = X19list({"--crc=CRC-32/MPEG-2", Paths[0], "1"});
    // refin, refout and xorout are left out and default to false, false and 0, which completes the
    // parameters of CRC-32/MPEG-2.
    const TProcessResult same = X19list({"--crc=width=32,poly=0x04C11DB7,init=0xFFFFFFFF", Paths[0], "1"});
    EXPECT_EQ(same.Out, preset.Out);
    // Without init the value is 0, which no longer matches that preset, so the header spells out
    // all parameters, the defaults among them.
    const TProcessResult other = X19list({"--crc=width=32,poly=0x04C11DB7", Paths[0], "1"});
    ASSERT_EQ(other.Status, 0) << other.Err;
    EXPECT_EQ(
        other.Out.substr(0, other.Out.find('\n')),
        "# width=32,poly=0x04C11DB7,init=0x00000000,refin=false,refout=false,xorout=0x00000000; bytes that "
        "no record wrote count as FF");
    const nlohmann::json doc =
        nlohmann::json::parse(X19list({"--info", "--json", "--crc=width=32,poly=0x04C11DB7", Paths[0]}).Out);
    // With no preset to name, the JSON output uses the parameter text as the name as well.
    EXPECT_EQ(doc["checksums"]["name"], doc["checksums"]["parameters"]);
}

TEST_F(X19listExtractTest, InputErrorsOfAnExportSayNothingWasExported) {
    const std::string missing = (Folder.Path() / "missing.x19").string();
    const TProcessResult r = X19list({"--export=ihex", missing, "1"});
    EXPECT_EQ(r.Status, 2);
    // The whole of stderr is compared, so this one line must be all there is. The ending follows
    // the task: an export says nothing exported, a checksum run nothing listed.
    EXPECT_EQ(r.Err, "x19list: " + missing + ": no such file; nothing exported\n");
    EXPECT_EQ(X19list({"--crc", missing}).Err, "x19list: " + missing + ": no such file; nothing listed\n");
}

} // namespace
