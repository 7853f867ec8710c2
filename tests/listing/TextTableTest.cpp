/*
 * Stores bytes in one of three text areas and checks the lines that the text listing makes of
 * them: a legend, then one line for each text with its start address. The parameterised test takes
 * its cases from a table and picks the listing call by area; the tests after it cover the dump
 * placed in front, a free title and range, the longest listing and a text that has no end.
 */
#include "ListingFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

enum class TextArea { Format, Allg, User };

struct TextCase {
    const char* Name;
    TextArea Area;
    std::vector<CompilerOutput::TPatch> Patches;
    std::vector<std::string> Texts; // the lines after the legend
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.Name;
}

// Has to stay above TextCases, which uses it while namespace-scope objects are set up from top to
// bottom. Being a string joined with + also keeps a following C or B from being read as part of
// the hex escape.
const std::string Blank = "\xAC";

// Zero and FF both end a text, but only zero can make an empty one: after a terminator, 00 gives a
// line and FF gives none. In ElevenByteTexts "mbar" ends at 0x3CD84, so the six zeros from 0x3CD85
// to 0x3CD8A are six empty texts before the % at 0x3CD8B.
const std::vector<TextCase> TextCases{
    {"ErasedAreaWritesLegendOnly", TextArea::User, {}, {}},
    {"BlankShownAsNotSign",
     TextArea::User,
     {{0x40000, {0x41, 0x42, 0x20, 0x43, 0x00}}},
     {"040000: AB" + Blank + "C"}},
    {"EachZeroAfterATerminatorIsAnEmptyText",
     TextArea::User,
     {{0x40000, {0x00, 0x00, 0x41, 0x00}}},
     {"040000: ", "040001: ", "040002: A"}},
    {"EmptyTextEndedByFFWritesNothing", TextArea::User, {{0x40000, {0x41, 0xFF, 0xFF}}}, {"040000: A"}},
    {"LeadingInnerTrailingBlanks",
     TextArea::User,
     {{0x40000, {0x20, 0x41, 0x20, 0x20, 0x42, 0x20, 0x00}}},
     {"040000: " + Blank + "A" + Blank + Blank + "B" + Blank}},
    {"ControlAndHighBytesUnchanged",
     TextArea::User,
     {{0x40000, {0x01, 0x09, 0x0D, 0xE4, 0xAC, 0x7F, 0x00}}},
     {"040000: \x01\t\r\xE4\xAC\x7F"}},
    {"TextsAfterErasedGapKeepTheirAddress",
     TextArea::User,
     {{0x40000, {'a', 0x00}}, {0x4FF00, {'z', 0x00}}},
     {"040000: a", "04FF00: z"}},
    {"TextRunsOnPastTheAreaEnd", TextArea::Format, {{0x3D87E, {'A', 'B', 'C', 'D', 0x00}}}, {"03D87E: ABCD"}},
    {"NoTextBeginsAtTheLastAddress", TextArea::Format, {{0x3D87E, {0x00, 'Z', 0x00}}}, {"03D87E: "}},
    {"TerminatorFFAfterCharacters",
     TextArea::Allg,
     {{0x3D880, {'H', 'a', 'l', 'l', 'o', 0xFF, 'W', 0x00}}},
     {"03D880: Hallo", "03D886: W"}},
    {"UmlautsStayWindows1252",
     TextArea::Allg,
     {{0x3D880, {'T', 0xFC, 'r', 0x20, 0xC4, 0x00}}},
     {"03D880: T\xFCr" + Blank + "\xC4"}},
    {"ElevenByteTexts",
     TextArea::Format,
     {{0x3CD80, {'m', 'b', 'a', 'r', 0, 0, 0, 0, 0, 0, 0, 0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
     {"03CD80: mbar", "03CD85: ", "03CD86: ", "03CD87: ", "03CD88: ", "03CD89: ", "03CD8A: ", "03CD8B: %",
      "03CD8D: ", "03CD8E: ", "03CD8F: ", "03CD90: ", "03CD91: ", "03CD92: ", "03CD93: ", "03CD94: ",
      "03CD95: "}},
};

class TextTableTest : public ListingFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextTableTest, ListsOneLinePerStoredText) {
    const TextCase& c = GetParam();
    Load(c.Patches);
    std::string legend;
    switch (c.Area) {
    case TextArea::Format:
        User.TexteFormat(Data, false);
        legend = "Texte f\xFCr Format / Einheit 11 Byte";
        break;
    case TextArea::Allg:
        User.TexteAllg(Data, false);
        legend = "Allgemeine Texte 30 Byte";
        break;
    case TextArea::User:
        User.UserTexte(Data, false);
        legend = "User-Texte";
        break;
    }
    std::vector<std::string> expected{legend + " ('" + Blank + "' = <SPACE>)"};
    expected.insert(expected.end(), c.Texts.begin(), c.Texts.end());
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextTableTest, ::testing::ValuesIn(TextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ListingFixture, TextTableWithDumpWritesDumpThenLegendAndTexts) {
    Load({{0x3D880, {'O', 'K', 0x00}}});
    User.TexteAllg(Data, true);
    // 0x780 bytes at eight a line make 240 lines. The title, the empty line, the legend and the
    // single text add four.
    const std::size_t dumpLines = 0x780 / 8;
    ASSERT_EQ(Lines().size(), dumpLines + 4);
    EXPECT_EQ(Lines()[0], "Allgemeine Texte 30 Byte");
    EXPECT_EQ(Lines()[1], "03D880: 4F 4B 00 FF FF FF FF FF");
    EXPECT_EQ(Lines()[dumpLines + 1], "");
    EXPECT_EQ(Lines()[dumpLines + 2], "Allgemeine Texte 30 Byte ('\xAC' = <SPACE>)");
    EXPECT_EQ(Lines()[dumpLines + 3], "03D880: OK");
}

TEST_F(ListingFixture, TextTabelleTakesAnyTitleAndRange) {
    Load({{0x100, {'x', 0x00, 'y', 0x00}}});
    User.TextTabelle(Data, "", 0x100, 0x102);
    // 0x102 is the last address: no text begins there.
    EXPECT_EQ(Lines(), (std::vector<std::string>{" ('\xAC' = <SPACE>)", "000100: x"}));
}

TEST_F(ListingFixture, UserTexteOfZerosWithDumpIsTheLongestListing) {
    Load({{0x40000, CompilerOutput::Bytes(0x10000, 0x00)}});
    User.UserTexte(Data, true);
    // The dump takes a title, 0x10000 / 8 = 8,192 lines and an empty line, so the legend has index
    // 8,194. Then come 65,535 empty texts, because none begins at the last address 0x4FFFF: 8,195
    // + 65,535 = 73,730.
    ASSERT_EQ(Lines().size(), 73730u);
    EXPECT_EQ(Lines()[8194], "User-Texte ('\xAC' = <SPACE>)");
    EXPECT_EQ(Lines()[8195], "040000: ");
    EXPECT_EQ(Lines().back(), "04FFFE: ");
}

TEST_F(ListingFixture, TextWithoutTerminatorRaisesAtTheWindowEnd) {
    // The x bytes fill everything from 0x4FFF0 up to 0x7FFFF. The text begins inside the user
    // area, and the search for its end runs on to 0x80000, the first address outside the data.
    Load({{0x40000, {'A', 'B', 0x00}}, {0x4FFF0, CompilerOutput::Bytes(0x80000 - 0x4FFF0, 'x')}});
    EXPECT_THROW(User.UserTexte(Data, false), E_ErrorStr);
    // Lines written before the error stay; the text without an end adds none.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"User-Texte ('\xAC' = <SPACE>)", "040000: AB"}));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::GetPointer()-Error");
    EXPECT_NE(Reports[0].Text.find("dwAddr \t\t= 0x00080000\n"), std::string::npos);
}

} // namespace
