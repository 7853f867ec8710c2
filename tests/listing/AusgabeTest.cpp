#include "ListingFixture.h"
#include "ListingIndex.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct DumpCase {
    const char* Name;
    std::string Title;
    std::uint32_t Start;
    std::uint32_t End;
    std::vector<std::string> Expected;
};

void PrintTo(const DumpCase& c, std::ostream* os) {
    *os << c.Name;
}

class DumpTest : public ListingFixture, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(DumpTest, WritesTitleLinesAndEmptyLine) {
    // 0x20000: 12 34, then nothing up to 0x20008: 5A
    Load({{0x20000, {0x12, 0x34}}, {0x20008, {0x5A}}});
    const DumpCase& c = GetParam();
    Ausgabe.Dump(c.Title, Data, c.Start, c.End);
    EXPECT_EQ(Lines(), c.Expected);
    EXPECT_TRUE(Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, DumpTest,
    ::testing::Values(
        DumpCase{"OneByte", "T", 0x20000, 0x20000, {"T", "020000: 12" + std::string(21, ' '), ""}},
        DumpCase{"EightBytes", "T", 0x20000, 0x20007, {"T", "020000: 12 34 FF FF FF FF FF FF", ""}},
        DumpCase{"NineBytes",
                 "T",
                 0x20000,
                 0x20008,
                 {"T", "020000: 12 34 FF FF FF FF FF FF", "020008: 5A" + std::string(21, ' '), ""}},
        DumpCase{
            "TwoByteLineIsPadded", "T", 0x20007, 0x20008, {"T", "020007: FF 5A" + std::string(18, ' '), ""}},
        DumpCase{"StartNotAligned",
                 "Ttl",
                 0x20001,
                 0x20010,
                 {"Ttl", "020001: 34 FF FF FF FF FF FF 5A", "020009: FF FF FF FF FF FF FF FF", ""}},
        DumpCase{"EmptyTitle", "", 0x10, 0x17, {"", "000010: FF FF FF FF FF FF FF FF", ""}},
        DumpCase{"LastBytesOfWindow", "T", 0x7FFFF, 0x7FFFF, {"T", "07FFFF: FF" + std::string(21, ' '), ""}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ListingFixture, DumpLinesAreAllThirtyOneCharacters) {
    Ausgabe.Dump("T", Data, 0x3FF00, 0x3FF0C);
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[1].size(), 31u);
    EXPECT_EQ(Lines()[2].size(), 31u);
}

TEST_F(ListingFixture, DumpPastTheWindowStopsWithLinesWrittenSoFar) {
    EXPECT_THROW(Ausgabe.Dump("T", Data, 0x7FFF8, 0x80007), E_ErrorStr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"T", "07FFF8: FF FF FF FF FF FF FF FF"}));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::GetPointer()-Error");
    EXPECT_EQ(Reports[0].Text.rfind("* dwAddr > dwAddrEnd *\n", 0), 0u);
}

TEST_F(ListingFixture, ZeileKeepsTextUnchangedAndOneLinePerCall) {
    const std::string withControl = std::string("a\tb\rc\0d", 7) + "\xFC";
    Ausgabe.Zeile(withControl);
    Ausgabe.Zeile("");
    Ausgabe.Zeile("x");
    EXPECT_EQ(Lines(), (std::vector<std::string>{withControl, "", "x"}));
}

TEST(AusgabeTest, ConstructorClearsTheMemo) {
    TMemo memo;
    memo.Add("old");
    TAusgabe ausgabe(&memo);
    EXPECT_EQ(memo.Count(), 0u);
}

TEST(MemoTest, StreamingModeHandsEachLineOnAndKeepsNone) {
    TMemo memo;
    std::vector<std::string> seen;
    memo.SetLineHandler([&](std::string_view line) { seen.emplace_back(line); });
    TAusgabe ausgabe(&memo);
    THexFileData data(0, 0x7FFFF, 0);
    ausgabe.Dump("T", data, 0, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"T", "000000: FF FF FF FF FF FF FF FF", ""}));
    EXPECT_EQ(memo.Count(), 0u);
}

TEST(MemoTest, KeptModeAfterHandlerIsRemoved) {
    TMemo memo;
    memo.SetLineHandler([](std::string_view) {});
    memo.Add("a");
    memo.SetLineHandler(nullptr);
    memo.Add("b");
    memo.Append("c");
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"b", "c"}));
    memo.Clear();
    EXPECT_EQ(memo.Count(), 0u);
}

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
        const std::vector<std::pair<std::size_t, std::uint32_t>> cases{
            {0, 0x20000},  {7, 0x20000},  {8, 0x20000},  {10, 0x20000},
            {11, 0x20001}, {14, 0x20002}, {29, 0x20007}, {31, 0x20007}};
        for (const auto& [column, expected] : cases) {
            std::uint32_t address = 0;
            ASSERT_TRUE(TListingIndex::ByteAt(full, column, address)) << column;
            EXPECT_EQ(address, expected) << full << " column " << column;
        }
        std::uint32_t address = 0;
        ASSERT_TRUE(TListingIndex::ByteAt(shortLine, 20, address));
        EXPECT_EQ(address, 0x20008u);
        if (chars) {
            ASSERT_TRUE(TListingIndex::ByteAt(full, 34, address));
            EXPECT_EQ(address, 0x20001u) << full;
            ASSERT_TRUE(TListingIndex::ByteAt(full, 40, address));
            EXPECT_EQ(address, 0x20007u);
        }
        Memo.Clear();
    }
    std::uint32_t address = 0;
    ASSERT_TRUE(TListingIndex::ByteAt("020A04 Adresse-0001: 0001", 22, address));
    EXPECT_EQ(address, 0x20A04u);
    EXPECT_FALSE(TListingIndex::ByteAt("Adress-Tabelle", 3, address));
    EXPECT_FALSE(TListingIndex::ByteAt("", 0, address));
}

} // namespace
