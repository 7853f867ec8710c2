#include "LineSqueeze.h"
#include "ListingFixture.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using CompilerOutput::Bytes;
using Lines_t = std::vector<std::string>;

class OptionsTest : public ListingFixture {
protected:
    // Sets all three options at once, so a second call within a test replaces the first; squeezing
    // stays off unless asked for.
    void Set(bool chars, bool gaps, bool squeeze = false) {
        TListingOptions options;
        options.Chars = chars;
        options.Gaps = gaps;
        options.Squeeze = squeeze;
        Ausgabe.SetOptions(options);
    }
};

TEST_F(OptionsTest, CharsShowWindows1252AndDotsForControlsAndUnassignedCodes) {
    Load({{0x20000, {'K', 'D', 0x20, 0xFC, 0x00, 0x81, 0x7F, 0x80}}, {0x20008, {0x9D, 0xA0, 0x1F}}});
    Set(true, false);
    // The end address is included: 0x20000 to 0x2000A is 11 bytes. The second line holds three of
    // them and fills the five absent ones with 5 * 3 = 15 blanks, which keeps the character column
    // in place.
    Ausgabe.Dump("T", Data, 0x20000, 0x2000A);
    EXPECT_EQ(Lines(), (Lines_t{"T", "020000: 4B 44 20 FC 00 81 7F 80  KD \xFC...\x80",
                                "020008: 9D A0 1F" + std::string(15, ' ') + "  .\xA0.", ""}));
}

TEST_F(OptionsTest, GapsShowUnwrittenBytesAsDashesAndBlanks) {
    Load({{0x20001, {0xFF, 0x41}}, {0x20007, {0x42}}});
    Set(false, true);
    Ausgabe.Dump("T", Data, 0x20000, 0x20008);
    // The written 0xFF at 0x20001 still prints as FF: the dashes depend on what was loaded, not on
    // the value read.
    EXPECT_EQ(Lines(),
              (Lines_t{"T", "020000: -- FF 41 -- -- -- -- 42", "020008: --" + std::string(21, ' '), ""}));
    Memo.Clear();
    Set(true, true);
    Ausgabe.Dump("T", Data, 0x20000, 0x20007);
    // The literal is split after \xFF because a following A would be read as a further digit of
    // the escape.
    EXPECT_EQ(Lines(), (Lines_t{"T",
                                "020000: -- FF 41 -- -- -- -- 42   \xFF"
                                "A    B",
                                ""}));
}

TEST_F(OptionsTest, GapsMarkTableEntriesThatCoverAnUnwrittenByte) {
    // Address table: the count and entry 0 written, entry 1 half written, entry 2 not at all.
    // Object table: entry 0 written but for its last byte. User texts: one text without its terminator.
    Load({{0x20A00, {0x03, 0x00, 0x01, 0x09, 0x02}},
          {0x22200, {0x01, 0x00, 0x01, 0x00, 0x02, 0x03, 0x04, 0x05, 0x06}},
          {0x40000, {'A', 0x00, 'B', 'C'}}});
    Set(false, true);
    User.AdressTabelle(Data, false);
    ASSERT_GT(Lines().size(), 5u);
    // Words are stored low byte first: entry 1 has 02 at 0x20A04 and reads FF for the unwritten
    // 0x20A05, which gives 0xFF02.
    EXPECT_EQ(
        Lines_t(Lines().begin(), Lines().begin() + 5),
        (Lines_t{"Adress-Tabelle", "020A00 Anzahl: 3", "020A02 Adresse-0000: 0x0901",
                 "020A04 Adresse-0001: 0xFF02 (unwritten)", "020A06 Adresse-0002: 0xFFFF (unwritten)"}));
    Memo.Clear();
    User.ObjektTabelle(Data, false);
    EXPECT_EQ(Lines()[2], "022202 Object-0000: 0x0001 0x02 0x03 0xFF060504 (unwritten)");
    Memo.Clear();
    User.TextTabelle(Data, "T", 0x40000, 0x40010);
    // BC is ended by the unwritten byte at 0x40004, which reads as FF; A has a zero of its own and
    // stays unmarked.
    EXPECT_EQ(Lines(), (Lines_t{"T ('\xAC' = <SPACE>)", "040000: A", "040002: BC (unwritten)"}));
}

TEST_F(OptionsTest, SqueezeCollapsesAnErasedTableAndKeepsItsLastLine) {
    Load({{0x20A00, {0x01, 0x00, 0x01, 0x09}}});
    Set(false, false, true);
    // The table is listed in full whatever its count word says: 3,071 entries of two bytes from
    // 0x20A02 put the last one at 0x221FE.
    User.AdressTabelle(Data, false);
    Ausgabe.Finish();
    // 3,071 entries: 0x0901, then 3,070 erased ones: the first, 3,068 collapsed, the last.
    EXPECT_EQ(Lines(), (Lines_t{"Adress-Tabelle", "020A00 Anzahl: 1", "020A02 Adresse-0000: 0x0901",
                                "020A04 Adresse-0001: 0xFFFF", "* 3,068 more alike up to 0221FC",
                                "0221FE Adresse-3070: 0xFFFF"}));
}

TEST_F(OptionsTest, SqueezeWorksOnDumpsWithCharsAndGaps) {
    Load({{0x20000, Bytes(16, 0x41)}});
    Set(true, true, true);
    Ausgabe.Dump("T", Data, 0x20000, 0x2002F);
    Ausgabe.Finish();
    const std::string written = "41 41 41 41 41 41 41 41  AAAAAAAA";
    const std::string unwritten = "-- -- -- -- -- -- -- --          ";
    EXPECT_EQ(Lines(),
              (Lines_t{"T", "020000: " + written, "* 1 more alike up to 020008", "020010: " + unwritten,
                       "* 2 more alike up to 020020", "020028: " + unwritten, ""}));
}

// A line as the listing hands it to the squeeze: its text and its record.
struct TIn {
    std::string Text;
    TLineInfo Info;
};

std::string Hex6(std::uint32_t address) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", address);
    return text;
}
TIn Title(const std::string& text) {
    return {text, TLineInfo::Of(TLineInfo::TKind::Title)};
}
TIn Blank() {
    return {"", TLineInfo::Of(TLineInfo::TKind::Blank)};
}
TIn DumpLine(std::uint32_t address, const std::string& cells) {
    return {Hex6(address) + cells, TLineInfo::Of(TLineInfo::TKind::Dump, address, 8)};
}
TIn TextLine(std::uint32_t address, const std::string& text) {
    return {Hex6(address) + ": " + text, TLineInfo::Of(TLineInfo::TKind::Text, address, 5)};
}
// "020A02 Adresse-0000: 0xFFFF": the label, the entry number's four digits, the rest.
TIn EntryLine(std::uint32_t address, const std::string& label, int number, const std::string& rest) {
    TIn line{Hex6(address) + label, TLineInfo::Of(TLineInfo::TKind::Entry, address, 2)};
    line.Info.NumberAt = static_cast<std::uint8_t>(line.Text.size());
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", number);
    line.Text += digits;
    line.Info.NumberEnd = static_cast<std::uint8_t>(line.Text.size());
    line.Text += rest;
    return line;
}

struct TSqueezeCase {
    const char* Name;
    std::vector<TIn> In;
    Lines_t Out;
};

class SqueezeTest : public ::testing::TestWithParam<TSqueezeCase> {};

TEST_P(SqueezeTest, CollapsesRunsLineByLine) {
    TMemo memo;
    TLineSqueeze squeeze(&memo);
    for (const TIn& line : GetParam().In)
        squeeze.Add(line.Text, line.Info);
    squeeze.Finish();
    EXPECT_EQ(memo.Lines(), GetParam().Out);
    // Ready for the next listing: the same lines give the same result.
    memo.Clear();
    for (const TIn& line : GetParam().In)
        squeeze.Add(line.Text, line.Info);
    squeeze.Finish();
    EXPECT_EQ(memo.Lines(), GetParam().Out);
}

// Begins at the colon so that a case can put its own address in front; rows that differ only there
// count as alike.
const std::string FF = ": FF FF FF FF FF FF FF FF";

INSTANTIATE_TEST_SUITE_P(
    Cases, SqueezeTest,
    ::testing::Values(
        TSqueezeCase{"NoRun",
                     {Title("T"), DumpLine(0, ": 01"), DumpLine(8, ": 02"), Blank()},
                     {"T", "000000: 01", "000008: 02", ""}},
        TSqueezeCase{"TwoAtTheAreaEndStay",
                     {Title("T"), DumpLine(0, FF), DumpLine(8, FF), Blank()},
                     {"T", "000000" + FF, "000008" + FF, ""}},
        TSqueezeCase{"RunBeforeTheLastLine",
                     {Title("T"), DumpLine(0, FF), DumpLine(8, FF), DumpLine(0x10, FF), DumpLine(0x18, FF),
                      Blank()},
                     {"T", "000000" + FF, "* 2 more alike up to 000010", "000018" + FF, ""}},
        TSqueezeCase{"RunEndedByADifferentLine",
                     {Title("T"), DumpLine(0, FF), DumpLine(8, FF), DumpLine(0x10, FF), DumpLine(0x18, ": 00"),
                      Blank()},
                     {"T", "000000" + FF, "* 2 more alike up to 000010", "000018: 00", ""}},
        TSqueezeCase{"RunOfTwoEndedByADifferentLine",
                     {DumpLine(0, FF), DumpLine(8, FF), DumpLine(0x10, ": 00")},
                     {"000000" + FF, "* 1 more alike up to 000008", "000010: 00"}},
        TSqueezeCase{"EntryNumbersDifferBusLabelsMustNot",
                     {Title("T"), EntryLine(0x20A02, " Adresse-", 0, ": 0xFFFF"),
                      EntryLine(0x20A04, " Adresse-", 1, ": 0xFFFF"), EntryLine(0x20A06, " Adresse-", 2, ": 0xFFFF"),
                      EntryLine(0x20A08, " Adressf-", 3, ": 0xFFFF"), EntryLine(0x20A0A, " Adresse-", 4, ": 0xFFFF")},
                     {"T", "020A02 Adresse-0000: 0xFFFF", "* 2 more alike up to 020A06", "020A08 Adressf-0003: 0xFFFF",
                      "020A0A Adresse-0004: 0xFFFF"}},
        // Only the record says where an entry number stands: digits inside a text are the text's.
        TSqueezeCase{"NumbersInsideTextsCount",
                     {TextLine(0x40000, "x-1:"), TextLine(0x40005, "x-1:"), TextLine(0x40010, "x-2:"),
                      TextLine(0x40015, "x-2:"), TextLine(0x4001A, "x-2:")},
                     {"040000: x-1:", "* 1 more alike up to 040005", "040010: x-2:", "* 1 more alike up to 040015",
                      "04001A: x-2:"}},
        TSqueezeCase{"TitlesAndEmptyLinesNeverCollapse",
                     {Title("T"), Title("T"), Blank(), Blank()},
                     {"T", "T", "", ""}},
        // A title that reads like an address line is still a title.
        TSqueezeCase{"TheRecordDecidesWhatShowsAnAddress",
                     {Title("000000" + FF), Title("000008" + FF), Title("000010" + FF)},
                     {"000000" + FF, "000008" + FF, "000010" + FF}},
        TSqueezeCase{"ThousandsGrouped",
                     [] {
                         std::vector<TIn> in{Title("T")};
                         for (int i = 0; i < 1002; ++i)
                             in.push_back(DumpLine(0, ": 00"));
                         return in;
                     }(),
                     {"T", "000000: 00", "* 1,000 more alike up to 000000", "000000: 00"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The note records what it says: the lines it stands for and the last one's address.
TEST(SqueezeRecordTest, TheNoteRecordsItsCountAndLastAddress) {
    TMemo memo;
    TLineSqueeze squeeze(&memo);
    for (std::uint32_t address = 0; address < 0x28; address += 8)
        squeeze.Add(DumpLine(address, FF).Text, DumpLine(address, FF).Info);
    squeeze.Finish();
    ASSERT_EQ(memo.Lines(), (Lines_t{"000000" + FF, "* 3 more alike up to 000018", "000020" + FF}));
    TLineInfo note = TLineInfo::Of(TLineInfo::TKind::Note, 0x18, 3);
    note.Note = TLineInfo::TNote::Alike;
    EXPECT_EQ(memo.Infos(), (std::vector<TLineInfo>{DumpLine(0, FF).Info, note, DumpLine(0x20, FF).Info}));
}

} // namespace
