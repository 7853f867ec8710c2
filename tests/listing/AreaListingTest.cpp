/*
 * Lists the areas of an image as lines of text and compares them with the expected lines. The
 * table-driven tests go through AreaTable and its List function with and without the dump flag;
 * the others load a few bytes and call the listing methods or the little-endian readers of User
 * directly. Output collects in Memo and is read back by Lines, so a test that lists twice clears
 * Memo in between. Bytes that were not loaded read as 0xFF, which is why an empty image still
 * gives full listings.
 */
#include "AreaTable.h"
#include "ListingFixture.h"

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// One dump line of eight bytes, none of them loaded; the address is passed as the six digits the
// listing prints.
std::string Erased(const char* address) {
    return std::string(address) + ": FF FF FF FF FF FF FF FF";
}

// Every row of the area table listed from an image without data.
struct AreaCase {
    // Counts from 1, so the table index is Row - 1.
    int Row;
    const char* Name;
    bool Dump;
    std::size_t Count;
    // Head and Tail may overlap: a listing of a single line can be given in both.
    std::vector<std::string> Head; // the first lines
    std::vector<std::string> Tail; // the last lines
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.Name;
}

// Has to stand above AreaCases, whose initialiser copies it; within one source file such objects
// are set up in the order they are written.
const std::string TexteFormatLegend = "Texte f\xFCr Format / Einheit 11 Byte ('\xAC' = <SPACE>)";

// A plain dump is a title, one line for eight bytes and an empty line: 0x200 bytes give 64 + 2 =
// 66. The address table has 0x1800 bytes, of which two are the count, which leaves 3071 slots and,
// with title and count, 3073 lines. Its dump adds 768 + 2 in front, which makes 3843. The text
// tables list only their legend when nothing is loaded, and Texte5 writes no line at all.
const std::vector<AreaCase> AreaCases{
    {1, "GeraeteParameter", false, 66, {"Geraete-Parameter", Erased("020000")}, {Erased("0201F8"), ""}},
    {2,
     "AdressTabelle",
     false,
     3073,
     {"Adress-Tabelle", "020A00 Anzahl: 65535", "020A02 Adresse-0000: 0xFFFF"},
     {"0221FC Adresse-3069: 0xFFFF", "0221FE Adresse-3070: 0xFFFF"}},
    {2, "AdressTabelle", true, 3843, {"Adress-Tabelle", Erased("020A00")}, {"0221FE Adresse-3070: 0xFFFF"}},
    {3,
     "ObjektTabelle",
     false,
     2018,
     {"Objekt-Tabelle", "022200 Anzahl: 65535", "022202 Object-0000: 0xFFFF 0xFF 0xFF 0xFFFFFFFF"},
     {"0260F2 Object-2014: 0xFFFF 0xFF 0xFF 0xFFFFFFFF", "0260FA Object-2015: 0xFFFF 0xFF 0xFF 0xFFFFFFFF"}},
    {3,
     "ObjektTabelle",
     true,
     4036,
     {"Objekt-Tabelle", Erased("022200")},
     {"0260FA Object-2015: 0xFFFF 0xFF 0xFF 0xFFFFFFFF"}},
    {4,
     "VerbindungsTabelle",
     false,
     3010,
     {"Verbindungs-Tabelle", "026100 Anzahl: 65535", "026102 Pos-0000: 0xFFFF 0xFFFF "},
     {"028FFA Pos-3006: 0xFFFF 0xFFFF ", "028FFE Pos-3007: 0xFFFF 0xFFFF "}},
    {4,
     "VerbindungsTabelle",
     true,
     4516,
     {"Verbindungs-Tabelle", Erased("026100")},
     {"028FFE Pos-3007: 0xFFFF 0xFFFF "}},
    {5, "ZeilenParameter", false, 3586, {"Zeilen-Parameter", Erased("029000")}, {Erased("02FFF8"), ""}},
    {6, "SeitenParameter", false, 642, {"Seiten-Parameter", Erased("030000")}, {Erased("0313F8"), ""}},
    {7, "TastenParameter", false, 5122, {"Tasten-Parameter", Erased("031400")}, {Erased("03B3F8"), ""}},
    {8, "GrenzwertParameter", false, 194, {"Grenzwert-Parameter", Erased("03B400")}, {Erased("03B9F8"), ""}},
    {9, "AlarmParameter", false, 162, {"Alarm-Parameter", Erased("03BA00")}, {Erased("03BEF8"), ""}},
    {10, "Zeitglieder", false, 82, {"Zeitglieder", Erased("03BF00")}, {Erased("03C178"), ""}},
    {11, "Verknuepfungen", false, 322, {"Verkn\xFCpfungen", Erased("03C180")}, {Erased("03CB78"), ""}},
    {12, "Multiplexer", false, 66, {"Multiplexer", Erased("03CB80")}, {Erased("03CD78"), ""}},
    {13, "TexteFormat", false, 1, {TexteFormatLegend}, {TexteFormatLegend}},
    {13,
     "TexteFormat",
     true,
     355,
     {"Texte f\xFCr Format / Einheit 11 Byte", Erased("03CD80")},
     {Erased("03D878"), "", TexteFormatLegend}},
    {14, "TexteAllg", false, 1, {"Allgemeine Texte 30 Byte ('\xAC' = <SPACE>)"}, {}},
    {14,
     "TexteAllg",
     true,
     243,
     {"Allgemeine Texte 30 Byte", Erased("03D880")},
     {Erased("03DFF8"), "", "Allgemeine Texte 30 Byte ('\xAC' = <SPACE>)"}},
    {15, "UserTexte", false, 1, {"User-Texte ('\xAC' = <SPACE>)"}, {}},
    {15,
     "UserTexte",
     true,
     8195,
     {"User-Texte", Erased("040000")},
     {Erased("04FFF8"), "", "User-Texte ('\xAC' = <SPACE>)"}},
    {16, "CharTab", false, 258, {"Character-Tabelle", Erased("020200")}, {Erased("0209F8"), ""}},
    {16, "CharTab", true, 258, {"Character-Tabelle", Erased("020200")}, {Erased("0209F8"), ""}},
    {17, "Texte5", false, 0, {}, {}},
    {17, "Texte5", true, 0, {}, {}},
    {18, "Bitmaps1", false, 8194, {"Bitmaps 1. Bereich", Erased("050000")}, {Erased("05FFF8"), ""}},
    {19, "Bitmaps2", false, 8194, {"Bitmaps 2. Bereich", Erased("060000")}, {Erased("06FFF8"), ""}},
    {20, "Systemfunktionen", false, 34, {"Systemfunktionen", Erased("03FF00")}, {Erased("03FFF8"), ""}},
    {21, "UserData", false, 584, {"User-Data", Erased("070000")}, {Erased("071228"), ""}},
};

// ListingFixture already is a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second test base.
class AreaListingTest : public ListingFixture, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaListingTest, ListsTheWholeAreaOfAnEmptyImage) {
    const AreaCase& c = GetParam();
    const TAreaRow& row = AreaTable[static_cast<std::size_t>(c.Row - 1)];
    // Stops if the table was reordered, before the wrong area is listed and compared.
    ASSERT_EQ(row.Row, c.Row);
    ASSERT_EQ(row.Name, c.Name);
    row.List(User, Data, c.Dump);
    const std::vector<std::string>& lines = Lines();
    // An assertion and not an expectation, because the loops below index into the lines without a
    // check of their own.
    ASSERT_EQ(lines.size(), c.Count);
    for (std::size_t i = 0; i < c.Head.size(); ++i)
        EXPECT_EQ(lines[i], c.Head[i]) << "line " << i;
    for (std::size_t i = 0; i < c.Tail.size(); ++i)
        EXPECT_EQ(lines[lines.size() - c.Tail.size() + i], c.Tail[i])
            << "line from end " << c.Tail.size() - i;
    EXPECT_TRUE(Reports.empty());
}

// The suffix is needed for unique names, since some areas appear both with and without the dump.
INSTANTIATE_TEST_SUITE_P(AllRows, AreaListingTest, ::testing::ValuesIn(AreaCases), [](const auto& info) {
    return std::string(info.param.Name) + (info.param.Dump ? "_Dump" : "");
});

// Only the bus tables and the text tables change with the flag; the character
// table and "Texte 5 Byte" take it and ignore it.
class DumpFlagTest : public ListingFixture, public ::testing::WithParamInterface<int> {};

TEST_P(DumpFlagTest, AddsTheAreaDumpFirstOnlyWhereTheAreaSaysSo) {
    // Puts data into a bus table, two text tables and the character table, so that the comparison
    // is not made on erased areas alone.
    Load({{0x20A00, {0x02, 0x00, 0x01, 0x10}}, {0x3CD80, {'A', 0}}, {0x40000, {'B', 0}}, {0x20200, {0x55}}});
    const TAreaRow& row = AreaTable[static_cast<std::size_t>(GetParam() - 1)];
    row.List(User, Data, false);
    // A copy, because Memo is cleared before the second listing.
    const std::vector<std::string> without = Lines();
    Memo.Clear();
    row.List(User, Data, true);
    const std::vector<std::string> with = Lines();

    const std::set<int> dumpedFirst{2, 3, 4, 13, 14, 15};
    if (dumpedFirst.count(row.Row) == 0) {
        EXPECT_EQ(with, without);
        return;
    }
    Memo.Clear();
    // Writes the dump alone. With the plain listing appended it is what the flag has to produce,
    // so both parts are checked without fixed text.
    Ausgabe.Dump(row.Area->Title, Data, row.Area->First, row.Area->Last);
    std::vector<std::string> expected = Lines();
    expected.insert(expected.end(), without.begin(), without.end());
    EXPECT_EQ(with, expected);
}

// The upper limit is not included, so this runs rows 1 to 21.
INSTANTIATE_TEST_SUITE_P(AllRows, DumpFlagTest, ::testing::Range(1, 22));

TEST_F(ListingFixture, AddressTableListsCountAndEverySlot) {
    Load({{0x20A00, {0x02, 0x00, 0x01, 0x10, 0x02, 0x10}}});
    User.AdressTabelle(Data, false);
    // Guards the iterator range below, which would run past the end of a shorter listing.
    ASSERT_GE(Lines().size(), 5u);
    EXPECT_EQ(std::vector<std::string>(Lines().begin(), Lines().begin() + 5),
              (std::vector<std::string>{"Adress-Tabelle", "020A00 Anzahl: 2", "020A02 Adresse-0000: 0x1001",
                                        "020A04 Adresse-0001: 0x1002", "020A06 Adresse-0002: 0xFFFF"}));
    // The stored count of 2 does not limit the listing: the remaining slots follow as 0xFFFF up to
    // the end of the area.
    EXPECT_EQ(Lines().size(), 3073u);
}

TEST_F(ListingFixture, ObjectTableLastEntryReachesIntoTheAssociationCount) {
    // An entry is a word, two bytes and a double word, low byte first: 34 12, 56, 78 and EF BE AD
    // DE print as 0x1234 0x56 0x78 0xDEADBEEF. The last entry starts at 0x260FA and needs eight
    // bytes, so its final two, B0 0B, lie at 0x26100, where the next table keeps its count.
    Load({{0x22200, {0x03, 0x00, 0x34, 0x12, 0x56, 0x78, 0xEF, 0xBE, 0xAD, 0xDE}},
          {0x260FA, {0x01, 0x00, 0x02, 0x03, 0x44, 0x33, 0xB0, 0x0B}}});
    User.ObjektTabelle(Data, false);
    ASSERT_EQ(Lines().size(), 2018u);
    EXPECT_EQ(Lines()[1], "022200 Anzahl: 3");
    EXPECT_EQ(Lines()[2], "022202 Object-0000: 0x1234 0x56 0x78 0xDEADBEEF");
    EXPECT_EQ(Lines().back(), "0260FA Object-2015: 0x0001 0x02 0x03 0x0BB03344");
}

TEST_F(ListingFixture, AssociationTableCountZeroStillListsEverySlotIntoLineParameters) {
    // The last slot starts at 0x28FFE and takes four bytes. 66 77 therefore come from 0x29000, the
    // first address of the line parameters, and print as 0x7766.
    Load({{0x26100, {0x00, 0x00, 0x11, 0x11, 0x22, 0x22}}, {0x28FFE, {0xCD, 0xAB, 0x66, 0x77}}});
    User.VerbindungsTabelle(Data, false);
    ASSERT_EQ(Lines().size(), 3010u);
    EXPECT_EQ(Lines()[1], "026100 Anzahl: 0");
    EXPECT_EQ(Lines()[2], "026102 Pos-0000: 0x1111 0x2222 ");
    EXPECT_EQ(Lines().back(), "028FFE Pos-3007: 0xABCD 0x7766 ");
}

TEST_F(ListingFixture, BusTableWithDumpWritesTheTitleTwice) {
    Load({{0x26100, {0x05, 0x00}}});
    User.VerbindungsTabelle(Data, true);
    // The table covers 0x26100 to 0x28FFF, which is 0x2F00 bytes or 1504 dump lines. A title
    // before them and an empty line after them come on top of the 3010 lines of the listing.
    const std::size_t dumpLines = 0x2F00 / 8;
    ASSERT_EQ(Lines().size(), 1 + dumpLines + 1 + 3010);
    EXPECT_EQ(Lines()[0], "Verbindungs-Tabelle");
    EXPECT_EQ(Lines()[1], "026100: 05 00 FF FF FF FF FF FF");
    EXPECT_EQ(Lines()[dumpLines + 1], "");
    EXPECT_EQ(Lines()[dumpLines + 2], "Verbindungs-Tabelle");
    EXPECT_EQ(Lines()[dumpLines + 3], "026100 Anzahl: 5");
}

TEST_F(ListingFixture, ParameterDumpShowsStoredBytes) {
    Load({{0x3FF00, {0x00, 0x01, 0xAB, 0xFF, 0x7F}}, {0x3FFFF, {0x42}}});
    User.Systemfunktionen(Data);
    ASSERT_EQ(Lines().size(), 34u);
    EXPECT_EQ(Lines()[1], "03FF00: 00 01 AB FF 7F FF FF FF");
    // The last eight bytes start at 0xF8 within the area, 31 lines after the first, and index 0 is
    // the title, hence 32.
    EXPECT_EQ(Lines()[32], "03FFF8: FF FF FF FF FF FF FF 42");
}

struct ReaderCase {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    std::uint16_t Word;
    std::uint32_t DWord;
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.Name;
}

class ReaderTest : public ListingFixture, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderTest, ReadsLittleEndianAndMovesTheAddressOn) {
    const ReaderCase& c = GetParam();
    // The case without bytes loads nothing, so the readers meet an image in which no byte was
    // written.
    if (!c.Bytes.empty())
        Load({{0x50000, c.Bytes}});
    std::uint32_t dwAddr = 0x50000;
    EXPECT_EQ(User.NextWord(Data, dwAddr), c.Word);
    EXPECT_EQ(dwAddr, 0x50002u);
    // The address is passed by reference and was moved on by two, so it goes back before the
    // double word is read from the same place.
    dwAddr = 0x50000;
    EXPECT_EQ(User.NextDWord(Data, dwAddr), c.DWord);
    EXPECT_EQ(dwAddr, 0x50004u);
    // Continues right behind the double word, at 0x50004; a case with no fifth byte finds 0xFF
    // there.
    EXPECT_EQ(User.NextByte(Data, dwAddr), c.Bytes.size() > 4 ? c.Bytes[4] : 0xFF);
    EXPECT_EQ(dwAddr, 0x50005u);
}

// HighBitsKept has the top bit set in both words: FE 80 01 80 must give 0x800180FE, which fails if
// a byte or a word is widened with its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, ReaderTest,
    ::testing::Values(ReaderCase{"Word", {0x34, 0x12, 0x00, 0x00}, 0x1234, 0x00001234},
                      ReaderCase{"DWord", {0x78, 0x56, 0x34, 0x12, 0x9A}, 0x5678, 0x12345678},
                      ReaderCase{"HighBitsKept", {0xFE, 0x80, 0x01, 0x80}, 0x80FE, 0x800180FE},
                      ReaderCase{"NoData", {}, 0xFFFF, 0xFFFFFFFF}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ListingFixture, ReaderOutsideTheWindowRaises) {
    // The four bytes would reach from 0x7FFFE to 0x80001, two past the window. That raises an
    // error and leaves one report, whereas an unwritten byte inside the window simply reads as
    // 0xFF.
    std::uint32_t dwAddr = 0x7FFFE;
    EXPECT_THROW(User.NextDWord(Data, dwAddr), E_ErrorStr);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::GetPointer()-Error");
}

} // namespace
