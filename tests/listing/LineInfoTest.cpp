#include "LineInfo.h"
#include "AreaTable.h"
#include "DumpLayout.h"
#include "ListingFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using TKind = TLineInfo::TKind;

std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

std::string Grouped(std::uint32_t value) {
    std::string digits = std::to_string(value);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What the text of a listing line shows, held against the record the listing keeps of it.
void ExpectAgrees(const std::string& text, const TLineInfo& info, const THexFileData& image, bool gaps) {
    SCOPED_TRACE(text);
    const std::string address = Hex(info.Address, 6);
    switch (info.Kind) {
    case TKind::Title:
        EXPECT_FALSE(text.empty());
        break;
    case TKind::Blank:
        EXPECT_EQ(text, "");
        break;
    case TKind::Dump:
        ASSERT_GE(info.Count, 1u);
        ASSERT_LE(info.Count, TDumpLayout::BytesPerLine);
        EXPECT_EQ(text.substr(0, 7), address + ":");
        for (std::uint32_t i = 0; i < info.Count; ++i) {
            const std::uint32_t at = info.Address + i;
            const std::string cell = gaps && !image.IsWritten(at) ? "--" : Hex(image.GetByte(at), 2);
            EXPECT_EQ(text.substr(TDumpLayout::CellColumn(i) - 1, 3), " " + cell) << i;
        }
        EXPECT_EQ(text.substr(TDumpLayout::CellColumn(info.Count) - 1,
                              TDumpLayout::CellsEnd + 1 - TDumpLayout::CellColumn(info.Count)),
                  std::string(TDumpLayout::CellsEnd + 1 - TDumpLayout::CellColumn(info.Count), ' '));
        break;
    case TKind::Entry:
        EXPECT_EQ(text.substr(0, 7), address + " ");
        if (info.NumberAt != 0) {
            EXPECT_EQ(text[info.NumberAt - 1], '-');
            EXPECT_EQ(
                text.substr(info.NumberAt, info.NumberEnd - info.NumberAt).find_first_not_of("0123456789"),
                std::string::npos);
            EXPECT_EQ(text[info.NumberEnd], ':');
        }
        break;
    case TKind::Text:
        EXPECT_EQ(text.substr(0, 8), address + ": ");
        break;
    case TKind::Note:
        EXPECT_EQ(info.Note, TLineInfo::TNote::Alike);
        EXPECT_EQ(text, "* " + Grouped(info.Count) + " more alike up to " + address);
        break;
    }
    EXPECT_EQ(EndsWith(text, TLineInfo::UnwrittenText), info.Note == TLineInfo::TNote::Unwritten);
    if (info.Note == TLineInfo::TNote::Unwritten) {
        EXPECT_LT(image.CountWritten(info.Address, info.Last()), info.Count);
    }
}

class LineInfoTest : public ListingFixture, public ::testing::WithParamInterface<const char*> {};

// Every line of every area, with and without the dump and every combination of the options.
TEST_P(LineInfoTest, EveryLineOfEveryListingHasARecordThatAgreesWithIt) {
    TMemoryStream stream;
    stream.LoadFromFile(GetParam());
    ASSERT_TRUE(Data.Read(stream, "UserSoftware"));
    for (int options = 0; options < 8; ++options) {
        TListingOptions set;
        set.Chars = (options & 1) != 0;
        set.Gaps = (options & 2) != 0;
        set.Squeeze = (options & 4) != 0;
        Ausgabe.SetOptions(set);
        for (const TAreaRow& row : AreaTable)
            for (const bool dump : {false, true}) {
                SCOPED_TRACE(std::string(row.Name) + (dump ? " dump, options " : ", options ") +
                             std::to_string(options));
                Memo.Clear();
                row.List(User, Data, dump);
                Ausgabe.Finish();
                ASSERT_EQ(Memo.Infos().size(), Lines().size());
                for (std::size_t i = 0; i < Lines().size(); ++i)
                    ExpectAgrees(Lines()[i], Memo.Infos()[i], Data, set.Gaps);
            }
    }
    EXPECT_TRUE(Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, LineInfoTest, ::testing::Values(EXAMPLE_FILE, SMALL_FILE));

TEST_F(ListingFixture, EachLineRecordsItsKindAddressAndBytes) {
    Load({{0x20A00, {0x02, 0x00, 0x01, 0x09}}, {0x40000, {'A', 'B', 0x00, 'C', 0xFF}}});
    TListingOptions options;
    options.Gaps = true;
    Ausgabe.SetOptions(options);
    User.AdressTabelle(Data, false);
    ASSERT_GE(Memo.Infos().size(), 4u);
    TLineInfo entry = TLineInfo::Of(TKind::Entry, 0x20A02, 2);
    entry.NumberAt = 15; // "020A02 Adresse-0000: 0x0901"
    entry.NumberEnd = 19;
    TLineInfo unwritten = TLineInfo::Of(TKind::Entry, 0x20A04, 2);
    unwritten.NumberAt = 15;
    unwritten.NumberEnd = 19;
    unwritten.Note = TLineInfo::TNote::Unwritten;
    EXPECT_EQ(std::vector<TLineInfo>(Memo.Infos().begin(), Memo.Infos().begin() + 4),
              (std::vector<TLineInfo>{TLineInfo::Of(TKind::Title), TLineInfo::Of(TKind::Entry, 0x20A00, 2),
                                      entry, unwritten}));
    Memo.Clear();
    User.TextTabelle(Data, "T", 0x40000, 0x40004);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"T ('\xAC' = <SPACE>)", "040000: AB", "040003: C"}));
    EXPECT_EQ(Memo.Infos(),
              (std::vector<TLineInfo>{TLineInfo::Of(TKind::Title), TLineInfo::Of(TKind::Text, 0x40000, 3),
                                      TLineInfo::Of(TKind::Text, 0x40003, 2)}));
    Memo.Clear();
    Ausgabe.Dump("T", Data, 0x40001, 0x4000A);
    EXPECT_EQ(Memo.Infos(),
              (std::vector<TLineInfo>{TLineInfo::Of(TKind::Title), TLineInfo::Of(TKind::Dump, 0x40001, 8),
                                      TLineInfo::Of(TKind::Dump, 0x40009, 2), TLineInfo::Of(TKind::Blank)}));
}

} // namespace
