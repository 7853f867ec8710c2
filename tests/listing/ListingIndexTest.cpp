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

using TKind = TLineInfo::TKind;

// Only lines whose records show memory hold an address; titles, blanks and notes do not.
TEST(ListingIndexTest, FindsTheLineHoldingAnAddress) {
    TLineInfo note = TLineInfo::Of(TKind::Note, 0x20A0C, 3);
    note.Note = TLineInfo::TNote::Alike;
    const std::vector<TLineInfo> lines{TLineInfo::Of(TKind::Title),
                                       TLineInfo::Of(TKind::Blank),
                                       TLineInfo::Of(TKind::Dump, 0x20A00, 4),
                                       TLineInfo::Of(TKind::Entry, 0x20A04, 2),
                                       note,
                                       TLineInfo::Of(TKind::Title, 0x20A08, 0),
                                       TLineInfo::Of(TKind::Text, 0x20A10, 3),
                                       TLineInfo::Of(TKind::Entry, 0x20A10, 2)};
    const std::vector<std::pair<std::uint32_t, std::ptrdiff_t>> cases{{0x0209FF, TListingIndex::None},
                                                                      {0x020A00, 2},
                                                                      {0x020A03, 2},
                                                                      {0x020A04, 3},
                                                                      {0x020A0F, 3},
                                                                      {0x020A10, 6},
                                                                      {0xFFFFFF, 6}};
    for (const auto& [address, line] : cases)
        EXPECT_EQ(TListingIndex::LineHolding(lines, address), line) << std::hex << address;
    EXPECT_EQ(TListingIndex::LineHolding({}, 0x20A00), TListingIndex::None);
}

// A cursor on a hex cell, on the space after it or on its character stands on that byte; anywhere
// else in a dump line on the nearest cell's byte. Lines as the dump writes them with every option.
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
        const TLineInfo full = Memo.Infos()[1];
        const TLineInfo shortLine = Memo.Infos()[2]; // "020008: 5A", one cell
        const std::vector<std::pair<std::size_t, std::uint32_t>> cases{
            {0, 0x20000},  {7, 0x20000},  {8, 0x20000},  {10, 0x20000},
            {11, 0x20001}, {14, 0x20002}, {29, 0x20007}, {31, 0x20007}};
        for (const auto& [column, expected] : cases) {
            std::uint32_t address = 0;
            ASSERT_TRUE(TListingIndex::ByteAt(full, column, address)) << column;
            EXPECT_EQ(address, expected) << Lines()[1] << " column " << column;
        }
        std::uint32_t address = 0;
        ASSERT_TRUE(TListingIndex::ByteAt(shortLine, 20, address));
        EXPECT_EQ(address, 0x20008u);
        if (chars) {
            ASSERT_TRUE(TListingIndex::ByteAt(full, 34, address));
            EXPECT_EQ(address, 0x20001u) << Lines()[1];
            ASSERT_TRUE(TListingIndex::ByteAt(full, 40, address));
            EXPECT_EQ(address, 0x20007u);
        }
        EXPECT_FALSE(TListingIndex::ByteAt(Memo.Infos()[0], 3, address)) << "the title";
        EXPECT_FALSE(TListingIndex::ByteAt(Memo.Infos()[3], 0, address)) << "the empty line";
        Memo.Clear();
    }
    std::uint32_t address = 0;
    ASSERT_TRUE(TListingIndex::ByteAt(TLineInfo::Of(TKind::Entry, 0x20A04, 2), 22, address));
    EXPECT_EQ(address, 0x20A04u);
    // "040010: Brenner¬2", its terminator the ninth byte: the character the cursor stands before.
    const TLineInfo text = TLineInfo::Of(TKind::Text, 0x40010, 9);
    const std::vector<std::pair<std::size_t, std::uint32_t>> textCases{
        {0, 0x40010}, {8, 0x40010}, {9, 0x40011}, {12, 0x40014}, {15, 0x40017}, {16, 0x40018}, {30, 0x40018}};
    for (const auto& [column, expected] : textCases) {
        ASSERT_TRUE(TListingIndex::ByteAt(text, column, address)) << column;
        EXPECT_EQ(address, expected) << "text column " << column;
    }
}

TEST(ListingIndexTest, CellColumnOnlyInADumpLineThatShowsTheByte) {
    const TLineInfo dump = TLineInfo::Of(TKind::Dump, 0x3E0A0, 3);
    const std::vector<std::pair<std::uint32_t, std::ptrdiff_t>> cases{
        {0x3E09F, TListingIndex::None}, {0x3E0A0, 8}, {0x3E0A2, 14}, {0x3E0A3, TListingIndex::None}};
    for (const auto& [address, column] : cases)
        EXPECT_EQ(TListingIndex::CellColumn(dump, address), column) << std::hex << address;
    EXPECT_EQ(TListingIndex::CellColumn(TLineInfo::Of(TKind::Text, 0x3E0A0, 3), 0x3E0A0),
              TListingIndex::None);
}

} // namespace
