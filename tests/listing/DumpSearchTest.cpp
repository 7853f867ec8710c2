#include "DumpSearch.h"
#include "ListingFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using TKind = TLineInfo::TKind;
using TBytes = std::vector<std::uint8_t>;

TEST(DumpSearchTest, AQueryOfTwoOrMoreHexBytes) {
    struct {
        std::string Query;
        TBytes Bytes; // empty: not a byte query
    } cases[] = {{"4B 44 33", {0x4B, 0x44, 0x33}},
                 {"  4b\t44  ", {0x4B, 0x44}},
                 {"\xA0"
                  "4B\xA0"
                  "44",
                  {0x4B, 0x44}},
                 {"00 FF", {0x00, 0xFF}},
                 {"4B", {}},
                 {"4B44", {}},
                 {"4B 4", {}},
                 {"4B -- 33", {}},
                 {"4G 44", {}},
                 {"Heizung", {}},
                 {"", {}},
                 {"?B 44", {}}};
    for (const auto& c : cases) {
        TBytes bytes{7};
        EXPECT_EQ(TDumpSearch::ParseBytes(c.Query, bytes), !c.Bytes.empty()) << c.Query;
        EXPECT_EQ(bytes, c.Bytes.empty() ? TBytes{7} : c.Bytes);
    }
}

// As it is typed, a query of hex bytes is one from its first whole byte on; a last digit alone waits.
TEST(DumpSearchTest, AQueryOfHexBytesBeingTyped) {
    struct {
        std::string Query;
        TBytes Bytes; // empty: not a byte query
    } cases[] = {{"F", {}},
                 {"FF", {0xFF}},
                 {"FF ", {0xFF}},
                 {"FF F", {0xFF}},
                 {"FF FF", {0xFF, 0xFF}},
                 {" 4b\t44 3 ", {0x4B, 0x44}},
                 {"4B4", {}},
                 {"4B 4G", {}},
                 {"4B  ", {0x4B}},
                 {"Heizung", {}},
                 {"ab c", {0xAB}},
                 {"abc", {}},
                 {"", {}},
                 {" ", {}}};
    for (const auto& c : cases) {
        TBytes bytes{7};
        EXPECT_EQ(TDumpSearch::ParseTyped(c.Query, bytes), !c.Bytes.empty()) << c.Query;
        EXPECT_EQ(bytes, c.Bytes.empty() ? TBytes{7} : c.Bytes) << c.Query;
    }
}

// Where each match stands, as (line, column, length) of its runs.
using TFound = std::vector<std::vector<std::size_t>>;

TFound Found(const std::vector<TLineInfo>& lines, const THexFileData& image, bool gaps, const TBytes& bytes) {
    TFound found;
    for (const TDumpSearch::TMatch& match : TDumpSearch::Find(lines, image, gaps, bytes)) {
        found.emplace_back();
        for (const TDumpSearch::TRun& run : match)
            found.back().insert(found.back().end(), {run.Line, run.Column, run.Length});
    }
    return found;
}

class DumpSearchFixture : public ListingFixture {
protected:
    void SetUp() override {
        Load({{0x70020, {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29}},
              {0x7002B, {0x2B}},
              {0x70040, {0x28, 0x29, 0x27}},
              {0x20A00, {0x28, 0x29}}});
    }

    // "Dump", "070020: 20 21 22 23 24 25 26 27", "070028: 28 29 -- 2B", "070040: 28 29 27",
    // "020A00 Anzahl: ...": the records of those lines.
    const std::vector<TLineInfo> Lines{TLineInfo::Of(TKind::Title), TLineInfo::Of(TKind::Dump, 0x70020, 8),
                                       TLineInfo::Of(TKind::Dump, 0x70028, 4),
                                       TLineInfo::Of(TKind::Dump, 0x70040, 3),
                                       TLineInfo::Of(TKind::Entry, 0x20A00, 2)};
};

TEST_F(DumpSearchFixture, FindsBytesAcrossTheEndOfALineThatGoesOn) {
    struct {
        const char* Name;
        bool Gaps;
        TBytes Bytes;
        TFound Found;
    } cases[] = {
        {"within a line", true, {0x21, 0x22, 0x23}, {{1, 11, 8}}},
        {"into the next line", true, {0x26, 0x27, 0x28}, {{1, 26, 5, 2, 8, 2}}},
        {"in two places, not in the table line", true, {0x28, 0x29}, {{2, 8, 5}, {3, 8, 5}}},
        {"an unwritten byte shown as -- matches nothing", true, {0x29, 0xFF, 0x2B}, {}},
        {"an unwritten byte shown as FF is FF", false, {0x29, 0xFF, 0x2B}, {{2, 11, 8}}},
        {"no run on where the address jumps", true, {0x2B, 0x28}, {}},
        {"up to the end of the listing's last dump line", true, {0x29, 0x27}, {{3, 11, 5}}},
        {"absent", true, {0x99, 0x98}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(Lines, Data, c.Gaps, c.Bytes), c.Found) << c.Name;
}

// Hex digits that a stored text or a title holds are text, not the bytes of the image.
TEST_F(DumpSearchFixture, OnlyDumpLinesShowCells) {
    const std::vector<TLineInfo> texts{TLineInfo::Of(TKind::Text, 0x70020, 2),
                                       TLineInfo::Of(TKind::Text, 0x70022, 2),
                                       TLineInfo::Of(TKind::Title, 0x70024, 2)};
    EXPECT_TRUE(Found(texts, Data, false, {0x21, 0x22}).empty());
    EXPECT_TRUE(Found({}, Data, false, {0x20, 0x21}).empty());
    EXPECT_TRUE(Found(Lines, THexFileData(0, 0x7FFFF, 0), false, {0x20, 0x21}).empty()) << "no image";
}

// A squeezed run's note stands between its first line and its last: no match runs across it.
TEST_F(ListingFixture, NoMatchAcrossASqueezedRun) {
    Load({{0x20000, TBytes(32, 0xFF)}});
    TListingOptions options;
    options.Squeeze = true;
    Ausgabe.SetOptions(options);
    Ausgabe.Dump("T", Data, 0x20000, 0x2001F);
    Ausgabe.Finish();
    ASSERT_EQ(Lines().size(), 5u) << "title, first line, note, last line, blank";
    const std::vector<TDumpSearch::TMatch> found = TDumpSearch::Find(Memo.Infos(), Data, false, {0xFF, 0xFF});
    ASSERT_EQ(found.size(), 14u);
    for (std::size_t i = 0; i < found.size(); ++i) {
        ASSERT_EQ(found[i].size(), 1u) << i;
        EXPECT_EQ(found[i][0], (TDumpSearch::TRun{i < 7 ? 1u : 3u, 8 + 3 * (i % 7), 5})) << i;
    }
}

} // namespace
