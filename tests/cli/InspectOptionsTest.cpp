/*
 * Runs x19list with its inspection options and checks the exit status, standard output and
 * standard error of each kind of listing. The parameterised tests compare whole outputs with
 * committed golden files, while the others parse the JSON or search the text for single facts.
 * Arguments go through the fixture's Run, which puts real paths in place of the words SMALL and
 * FILE; damaged inputs are written by the tests and passed by path. Status 0 goes with a complete
 * build, 1 with one stopped at a bad record and 2 with a missing section.
 */
#include "ChildProcess.h"
#include "CompilerOutput.h"
#include "TempFolder.h"
#include "X19listRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

// X19LIST, EXAMPLE_FILE, SMALL_FILE and GOLDEN_DIR come from the build. SMALL_FILE is
// tests/cli/fixtures/small.x19 (made by make-small.py there); the golden listings
// below are x19list's stdout for it, checked by eye when they were made, with the
// file's path written as SMALL (golden/remake.sh remakes them).

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class InspectOptionsTest : public TX19listRun {
protected:
    // Only an argument that is exactly SMALL or FILE is replaced; an option or path that merely
    // contains the word goes through unchanged. This hides the base class's Run, hence the
    // qualified call at the end: an unqualified one would recurse without end.
    TProcessResult Run(std::vector<std::string> args) {
        std::replace(args.begin(), args.end(), std::string("SMALL"), std::string(SMALL_FILE));
        std::replace(args.begin(), args.end(), std::string("FILE"), std::string(EXAMPLE_FILE));
        return TX19listRun::Run(args);
    }
};

// Counts line ends, so a last line without one is not counted.
std::size_t CountLines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct TGoldenCase {
    const char* Name;
    std::vector<std::string> Args; // SMALL stands for the small fixture
    const char* Golden;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const TGoldenCase& c, std::ostream* os) {
    *os << c.Name;
}

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class InspectGoldenTest : public InspectOptionsTest, public ::testing::WithParamInterface<TGoldenCase> {};

TEST_P(InspectGoldenTest, ListsTheSmallFixtureAsCommitted) {
    const TProcessResult result = Run(GetParam().Args);
    EXPECT_EQ(result.Status, 0);
    EXPECT_TRUE(result.Err.empty()) << result.Err;
    // The summaries name the file: the golden text says SMALL for it.
    std::string out = result.Out;
    // Replaces every mention, not just the first. The search starts from the front each time, so
    // it ends only because the inserted word does not itself contain the path.
    for (std::size_t at; (at = out.find(SMALL_FILE)) != std::string::npos;)
        out.replace(at, std::string(SMALL_FILE).size(), "SMALL");
    EXPECT_EQ(out, TTempFolder::Read(fs::path(GOLDEN_DIR) / GetParam().Golden));
}

// The lambda at the end makes Name the suffix of the test's name, so names must be unique and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Small, InspectGoldenTest,
    ::testing::Values(
        TGoldenCase{
            "Ranges", {"SMALL", "3FF03-3FF0C", "Systemfunktionen", "0x20000+0x10"}, "small-ranges.txt"},
        TGoldenCase{"Chars", {"--chars", "SMALL", "20000-2001F", "40000+0x20"}, "small-chars.utf8.txt"},
        TGoldenCase{
            "CharsCp1252", {"--chars", "--encoding=cp1252", "SMALL", "40000+0x20"}, "small-chars.cp1252.txt"},
        TGoldenCase{"Gaps",
                    {"--gaps", "--chars", "SMALL", "TexteAllg", "UserTexte", "20018-2002F"},
                    "small-gaps.txt"},
        TGoldenCase{"Squeeze", {"--squeeze", "SMALL", "all"}, "small-squeeze.txt"},
        TGoldenCase{"SqueezeGaps",
                    {"--squeeze", "--gaps", "--dump", "SMALL", "AdressTabelle"},
                    "small-squeeze-gaps.txt"},
        TGoldenCase{"Info", {"--info", "SMALL"}, "small-info.txt"},
        TGoldenCase{"InfoJson", {"--info", "--json", "SMALL"}, "small-info.json"},
        TGoldenCase{"TextTablesJson", {"--json", "SMALL", "UserTexte", "TexteAllg"}, "small-texts.json"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The tables come back in an order of their own: VerbindungsTabelle is asked for first and found
// at index 2.
TEST_F(InspectOptionsTest, BusTablesAsJsonValues) {
    const TProcessResult result =
        Run({"--json", "SMALL", "VerbindungsTabelle", "AdressTabelle", "ObjektTabelle"});
    EXPECT_EQ(result.Status, 0);
    const json doc = json::parse(result.Out);
    ASSERT_EQ(doc["tables"].size(), 3u);
    const json& addresses = doc["tables"][0];
    EXPECT_EQ(addresses["area"], "AdressTabelle");
    // The count is the number stored at the start of the table, while the entries cover every slot
    // of the area, used or not: the last is at 0x20A02 + 2 * 3070 = 0x221FE.
    EXPECT_EQ(addresses["count"], 3);
    ASSERT_EQ(addresses["entries"].size(), 3071u);
    // The fixture's record at 0x20A00 holds 03 00 01 09 02 09: the count 3, entry 0 as 0x0901,
    // then entry 1 from the bytes 02 09, low byte first, as 0x0902 at 0x20A04.
    EXPECT_EQ(addresses["entries"][1], json({{"address", 0x20A04}, {"number", 1}, {"value", 0x0902}}));
    EXPECT_EQ(addresses["entries"][2]["value"], 0xFFFF);
    const json& objects = doc["tables"][1];
    EXPECT_EQ(objects["entries"][0], json({{"address", 0x22202},
                                           {"number", 0},
                                           {"type", 0x10},
                                           {"flags", 2},
                                           {"kind", 3},
                                           {"pointer", 0x29000}}));
    const json& associations = doc["tables"][2];
    EXPECT_EQ(associations["title"], "Verbindungs-Tabelle");
    EXPECT_EQ(associations["entries"].back()["value1"], 0xFFFF);
    EXPECT_TRUE(doc["reports"].empty());
}

TEST_F(InspectOptionsTest, FailedBuildStillGivesAWholeDocumentWithItsReports) {
    std::string text = TTempFolder::Read(SMALL_FILE);
    // The checksum is 0xFF minus the sum of the other bytes: 06+0A+00+00+03+00+01+09+02+09 = 0x28
    // gives D7. D8, the two's complement usual in Intel HEX, is therefore the wrong one here. Both
    // texts have 23 characters, so the rest of the file stays in place. If the fixture no longer
    // held this record, replace would throw std::out_of_range.
    text.replace(text.find(":060A0000030001090209D7"), 23, ":060A0000030001090209D8");
    const std::string path = WriteInput("bad.x19", text);
    const TProcessResult info = Run({"--info", "--json", path});
    EXPECT_EQ(info.Status, 1);
    const json doc = json::parse(info.Out);
    EXPECT_EQ(doc["complete"], false);
    ASSERT_EQ(doc["reports"].size(), 1u);
    EXPECT_EQ(doc["reports"][0]["caption"], "THexFileData::AuswertungIntelHex()-Error");
    EXPECT_EQ(doc["reports"][0]["line"], 8);
    // These are 0x20000 and 0x2001F in decimal, as JSON has no hexadecimal numbers. The bad
    // record's own bytes, at 0x20A00, are not among them.
    EXPECT_EQ(doc["written"], json::parse("[[131072, 131103]]")); // what came before line 8
    EXPECT_NE(info.Err.find(":8: checksumme-error"), std::string::npos);

    // The tables say it too: the bad record lies before the address table's build ends.
    const json tables = json::parse(Run({"--json", path, "AdressTabelle"}).Out);
    EXPECT_EQ(tables["complete"], false) << tables;

    const TProcessResult listing = Run({"--info", path});
    EXPECT_NE(
        listing.Out.find("\nThe build stopped at a bad record: the counts show what was stored before it.\n"),
        std::string::npos);

    // The end record's checksum is right (0xFF - 0x01 = 0xFE), so the missing section alone is
    // what ends these runs.
    const std::string nosection = WriteInput("nosection.x19", "<Header>\r\n:00000001FE\r\n");
    // The first element spells out its type so that the list's type can be deduced; the second can
    // then be plain braces.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--info", "--json", nosection}, {"--json", nosection, "UserTexte"}}) {
        const TProcessResult ended = Run(args);
        EXPECT_EQ(ended.Status, 2);
        const json endedDoc = json::parse(ended.Out);
        ASSERT_EQ(endedDoc["reports"].size(), 1u);
        // rfind from position 0 can match only at the start, which makes this a test for a prefix.
        EXPECT_EQ(endedDoc["reports"][0]["text"].get<std::string>().rfind(
                      "THexFileData::Read: <UserSoftware> not found!", 0),
                  0u);
        EXPECT_TRUE(endedDoc["reports"][0]["line"].is_null());
        // One shape a mode: the tables' key is there, empty, when the section is missing.
        const bool tables = args[0] == "--json";
        // endedDoc is const, and operator[] on a const json must not be given an absent key, so
        // the check after this one reads the tables only in the mode that has them.
        EXPECT_EQ(endedDoc.contains("tables"), tables) << endedDoc;
        EXPECT_TRUE(!tables || endedDoc["tables"] == json::array()) << endedDoc;
        EXPECT_EQ(endedDoc["complete"], false) << "every mode says whether its build was complete";
    }
}

// DEL and the C1 controls are escaped as every other control is; the texts read back unchanged.
TEST_F(InspectOptionsTest, JsonEscapesEveryControlCharacter) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows file name cannot hold control characters";
#endif
    // 0x81 and 0x9D have no character assigned in cp1252 and are expected as U+0081 and U+009D.
    // The 0x00 ends the text and is not part of it.
    const std::vector<std::uint8_t> texts{'a', 0x7F, 0x81, 0x9D, 0x1B, 'b', 0x00};
    const std::string path = WriteInput("n\xC2\x9B.x19", CompilerOutput::File({{0x40000, texts}}));
    const TProcessResult result = Run({"--json", path, "UserTexte"});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_NE(result.Out.find("\"a\\u007f\\u0081\\u009d\\u001bb\""), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("n\\u009b.x19\""), std::string::npos);
    EXPECT_EQ(result.Out.find('\x7F'), std::string::npos);
    // In UTF-8, U+0080 to U+009F are the pairs C2 80 to C2 9F. The loop works with a signed char
    // (-128 to -97) as with an unsigned one (128 to 159).
    for (char c1 = '\x80'; c1 <= '\x9F'; ++c1)
        EXPECT_EQ(result.Out.find(std::string{'\xC2', c1}), std::string::npos);
    const json doc = json::parse(result.Out);
    EXPECT_EQ(doc["file"], path);
    // The literal is split because \x1Bb would be read as one longer hexadecimal escape.
    EXPECT_EQ(doc["tables"][0]["entries"][0]["text"], "a\x7F\xC2\x81\xC2\x9D\x1B"
                                                      "b");
}

TEST_F(InspectOptionsTest, TheExampleSqueezedFitsTwoScreensAndItsInfoAddsUp) {
    const TProcessResult squeezed = Run({"--squeeze", "FILE", "all"});
    EXPECT_EQ(squeezed.Status, 0);
    EXPECT_LT(CountLines(squeezed.Out), 200u);
    // The first and last of the equal entries stay visible, 6 and 3070; the 3,063 between them are
    // entries 7 to 3069.
    EXPECT_NE(
        squeezed.Out.find(
            "020A0E Adresse-0006: 0xFFFF\n* 3,063 more alike up to 0221FC\n0221FE Adresse-3070: 0xFFFF\n"),
        std::string::npos);

    const json doc = json::parse(Run({"--info", "--json", "FILE"}).Out);
    ASSERT_EQ(doc["areas"].size(), 21u);
    for (const json& area : doc["areas"]) {
        if (area["first"].is_null())
            continue;
        // Both ends belong to the area, hence the + 1: 3FF00 to 3FFFF is 0x100 bytes.
        EXPECT_EQ(area["written"].get<unsigned>() + area["unwritten"].get<unsigned>(),
                  area["last"].get<unsigned>() - area["first"].get<unsigned>() + 1)
            << area["name"];
    }
    EXPECT_EQ(doc["records"]["kind"], "intel");
    EXPECT_EQ(doc["sections"][1]["name"], "UserSoftware");
}

TEST_F(InspectOptionsTest, DefaultsAreUntouchedByTheNewOptionsBeingOff) {
    // A range of a whole area lists exactly what the area lists, under its own title.
    const TProcessResult area = Run({"FILE", "Systemfunktionen"});
    const TProcessResult range = Run({"FILE", "3FF00-3FFFF"});
    ASSERT_EQ(area.Status, 0);
    // The comparison starts at the first line end, because the titles before it differ.
    EXPECT_EQ(range.Out.substr(range.Out.find('\n')), area.Out.substr(area.Out.find('\n')));
    EXPECT_EQ(range.Out.substr(0, range.Out.find('\n')), "Bereich 03FF00-03FFFF");
}

} // namespace
