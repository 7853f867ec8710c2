/*
 * Checks how a listing is mapped back to memory, from an address to the line that holds it and
 * from a cursor column to a byte. Both directions rest on reading the address at the start of a
 * line, so lines without one are passed over or give no result. The cursor test works on lines
 * that the dump itself has written, which ties the column arithmetic to the real layout.
 */
#include "ListingIndex.h"
#include "ListingFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ios>
#include <string>
#include <utility>
#include <vector>

namespace {

// Only lines that begin with six upper-case hex digits and a colon or blank carry an address.
TEST(ListingIndexTest, FindsTheLineHoldingAnAddress) {
    const std::vector<std::string> lines{"Adress-Tabelle",
                                         "",
                                         "020A00: 01 02",
                                         "020A04 Adresse-0001: 0001",
                                         "020a08: lower case",
                                         "020A0G: no digit",
                                         "020A10:",
                                         "02 A14: blank",
                                         "020A10 equal",
                                         "020A18"};
    const std::vector<std::pair<std::uint32_t, std::ptrdiff_t>> cases{{0x0209FF, TListingIndex::None},
                                                                      {0x020A00, 2},
                                                                      {0x020A03, 2},
                                                                      {0x020A04, 3},
                                                                      {0x020A0F, 3},
                                                                      {0x020A10, 6},
                                                                      {0xFFFFFF, 6}};
    for (const auto& [address, line] : cases)
        EXPECT_EQ(TListingIndex::LineHolding(lines, address), line) << std::hex << address;
    std::uint32_t address = 7;
    EXPECT_FALSE(TListingIndex::LineAddress("020A18", address));
    EXPECT_TRUE(TListingIndex::LineAddress("FFFFFF ", address));
    EXPECT_EQ(address, 0xFFFFFFu);
}

TEST(LineAddressTest, SixUpperHexDigitsThenColonOrBlank) {
    struct {
        const char* Line;
        bool Found;
        std::uint32_t Address;
    } cases[] = {{"040000: Heizung", true, 0x40000}, {"020A0C Adresse-0005: 0x0B11", true, 0x20A0C},
                 {"07122F:", true, 0x7122F},         {"Allgemeine Texte 30 Byte", false, 0},
                 {"020a00 Anzahl", false, 0},        {"020A00", false, 0},
                 {"0020A00: x", false, 0},           {"", false, 0}};
    for (const auto& c : cases) {
        // Starts at 0, the value expected for lines without an address, so a failed parse must not
        // leave a partial number behind.
        std::uint32_t address = 0;
        EXPECT_EQ(TListingIndex::LineAddress(c.Line, address), c.Found) << c.Line;
        EXPECT_EQ(address, c.Address) << c.Line;
    }
}

// A cursor on a hex cell, on the space after it or on its character stands on that byte; anywhere
// else in an address line on the line's first byte. Lines as the dump writes them with every option.
TEST_F(ListingFixture, CursorColumnNamesTheByteOfTheCellItTouches) {
    Load({{0x20000, {0x41, 0x42}}, {0x20008, {0x5A}}});
    for (const bool chars : {false, true}) {
        SCOPED_TRACE(chars);
        TListingOptions options;
        options.Chars = chars;
        options.Gaps = true;
        Ausgabe.SetOptions(options);
        Ausgabe.Dump("T", Data, 0x20000, 0x20008);
        Ausgabe.Finish();
        ASSERT_EQ(Lines().size(), 4u);
        const std::string full = Lines()[1];
        const std::string shortLine = Lines()[2]; // "020008: 5A", one cell
        // Cell n begins at column 8 + 3n and owns the blank after it: column 10 is still byte 0,
        // column 11 is byte 1, and 29 to 31 belong to byte 7. Columns 0 to 7, the address part,
        // count as the first byte.
        const std::vector<std::pair<std::size_t, std::uint32_t>> cases{
            {0, 0x20000},  {7, 0x20000},  {8, 0x20000},  {10, 0x20000},
            {11, 0x20001}, {14, 0x20002}, {29, 0x20007}, {31, 0x20007}};
        for (const auto& [column, expected] : cases) {
            std::uint32_t address = 0;
            ASSERT_TRUE(TListingIndex::ByteAt(full, column, address)) << column;
            EXPECT_EQ(address, expected) << full << " column " << column;
        }
        std::uint32_t address = 0;
        // Column 20 lies in the padding behind the only cell, so the line's first byte is given.
        ASSERT_TRUE(TListingIndex::ByteAt(shortLine, 20, address));
        EXPECT_EQ(address, 0x20008u);
        // The characters begin at column 33, one for each byte, so column 34 is byte 1 and column
        // 40 is byte 7.
        if (chars) {
            ASSERT_TRUE(TListingIndex::ByteAt(full, 34, address));
            EXPECT_EQ(address, 0x20001u) << full;
            ASSERT_TRUE(TListingIndex::ByteAt(full, 40, address));
            EXPECT_EQ(address, 0x20007u);
        }
        // The next pass counts its lines from an empty memo.
        Memo.Clear();
    }
    std::uint32_t address = 0;
    // Column 22 is inside the value 0001, which looks like hex cells, but a table line has a blank
    // after its address and gives just that address.
    ASSERT_TRUE(TListingIndex::ByteAt("020A04 Adresse-0001: 0001", 22, address));
    EXPECT_EQ(address, 0x20A04u);
    EXPECT_FALSE(TListingIndex::ByteAt("Adress-Tabelle", 3, address));
    EXPECT_FALSE(TListingIndex::ByteAt("", 0, address));
}

} // namespace
