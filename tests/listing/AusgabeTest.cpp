/*
 * Checks the lines that TAusgabe puts into the memo, both for hex dumps of an image and for single
 * text lines. The dump cases share one image with two short written stretches and compare whole
 * listings, padding and closing empty line included. The other tests cover the end of the window,
 * odd characters and the state of a memo that is taken over.
 */
#include "ListingFixture.h"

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

// GoogleTest finds this by its name and prints the case with it when a test fails.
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

// The byte columns take 23 characters, eight pairs and seven spaces between them. One byte is thus
// followed by 21 spaces and two bytes by 18. Lines count from the start address and are not
// aligned: from 0x20001 the next one begins at 0x20009.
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
    // Thirteen bytes make one full and one padded line. Both have 31 characters: eight for the
    // address, colon and space, and 23 for the bytes.
    Ausgabe.Dump("T", Data, 0x3FF00, 0x3FF0C);
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[1].size(), 31u);
    EXPECT_EQ(Lines()[2].size(), 31u);
}

TEST_F(ListingFixture, DumpPastTheWindowStopsWithLinesWrittenSoFar) {
    // The first line ends exactly at 0x7FFFF and is kept. The second would start at 0x80000, where
    // the read throws, so the closing empty line is not written either.
    EXPECT_THROW(Ausgabe.Dump("T", Data, 0x7FFF8, 0x80007), E_ErrorStr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"T", "07FFF8: FF FF FF FF FF FF FF FF"}));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Caption, "THexFileData::GetPointer()-Error");
    EXPECT_EQ(Reports[0].Text.rfind("* dwAddr > dwAddrEnd *\n", 0), 0u);
}

TEST_F(ListingFixture, ZeileKeepsTextAndRecordUnchangedAndOneLinePerCall) {
    // The explicit length of 7 keeps the zero byte and the d behind it; without it the string
    // would end at c.
    const std::string withControl = std::string("a\tb\rc\0d", 7) + "\xFC";
    const TLineInfo text = TLineInfo::Of(TLineInfo::TKind::Text, 0x40000, 9);
    Ausgabe.Zeile(withControl, text);
    Ausgabe.Zeile("", TLineInfo::Of(TLineInfo::TKind::Blank));
    Ausgabe.Zeile("x", TLineInfo::Of(TLineInfo::TKind::Title));
    EXPECT_EQ(Lines(), (std::vector<std::string>{withControl, "", "x"}));
    // The record given with each line comes back in the same order, so line and record keep the
    // same index.
    EXPECT_EQ(Memo.Infos(), (std::vector<TLineInfo>{text, TLineInfo::Of(TLineInfo::TKind::Blank),
                                                    TLineInfo::Of(TLineInfo::TKind::Title)}));
}

// Building a TAusgabe on a memo in use discards its lines, so it has to exist before the first
// line worth keeping.
TEST(AusgabeTest, ConstructorClearsTheMemo) {
    TMemo memo;
    memo.Append("old", {});
    TAusgabe ausgabe(&memo);
    EXPECT_EQ(memo.Count(), 0u);
}

} // namespace
