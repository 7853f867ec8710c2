/*
 * Checks the search for a byte sequence in listed text. A query is first parsed into byte values,
 * and these are then looked for in the dump lines of the text, also across a line end when the
 * next line continues the address. A match is a list of runs, one for each line it touches, so
 * that the line end and the next address stay out of it.
 */
#include "DumpSearch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

TEST(DumpSearchTest, AQueryOfTwoOrMoreHexBytes) {
    // A byte query needs at least two pairs of ASCII hex digits with white space between them.
    // 4B44 without a blank, a pair cut short and the full-width digit U+FF14 are all refused.
    struct {
        std::u16string Query;
        std::vector<int> Bytes; // empty: not a byte query
    } cases[] = {{u"4B 44 33", {0x4B, 0x44, 0x33}},
                 {u"  4b\t44  ", {0x4B, 0x44}},
                 {u"00 FF", {0x00, 0xFF}},
                 {u"4B", {}},
                 {u"4B44", {}},
                 {u"4B 4", {}},
                 {u"4B -- 33", {}},
                 {u"4G 44", {}},
                 {u"Heizung", {}},
                 {u"", {}},
                 {u"\uFF14B 44", {}}};
    for (const auto& c : cases) {
        // The 7 is a marker: a refused query must leave the caller's vector as it was.
        std::vector<int> bytes{7};
        EXPECT_EQ(TDumpSearch::ParseBytes(c.Query, bytes), !c.Bytes.empty())
            << std::string(c.Query.begin(), c.Query.end());
        EXPECT_EQ(bytes, c.Bytes.empty() ? std::vector<int>{7} : c.Bytes);
    }
}

// Where each match stands, as (position, length) pairs of its runs.
std::vector<std::vector<std::size_t>> Found(const std::u16string& text, const std::vector<int>& bytes) {
    std::vector<std::vector<std::size_t>> found;
    for (const TDumpSearch::TMatch& match : TDumpSearch::Find(text, bytes)) {
        found.emplace_back();
        for (const TDumpSearch::TRun& run : match) {
            found.back().push_back(run.Position);
            found.back().push_back(run.Length);
        }
    }
    return found;
}

// Line starts: 0 "Dump", 5 "070020: ...", 37 "070028: ...", 57 "070040: ...", 74 "020A00 Anzahl: ...".
const std::u16string Text = u"Dump\n"
                            u"070020: 20 21 22 23 24 25 26 27\n"
                            u"070028: 28 29 -- 2B\n"
                            u"070040: 28 29 27\n"
                            u"020A00 Anzahl: 28 29";

TEST(DumpSearchTest, FindsBytesAcrossTheEndOfALineThatGoesOn) {
    struct {
        const char* Name;
        std::vector<int> Bytes;
        // Cells start 8 characters into a line and stand 3 apart. In the line at 5, byte 0x21 is
        // at 5 + 8 + 3 = 16, and three bytes cover 8 characters. Bytes 26 27 28 give a run of 5 at
        // 31 and, in the line at 37, a run of 2 at 45.
        std::vector<std::vector<std::size_t>> Found;
    } cases[] = {
        {"within a line", {0x21, 0x22, 0x23}, {{16, 8}}},
        {"into the next line", {0x26, 0x27, 0x28}, {{31, 5, 45, 2}}},
        {"in two places, not in the table line", {0x28, 0x29}, {{45, 5}, {65, 5}}},
        {"an unwritten byte matches nothing", {0x29, 0x2B}, {}},
        {"no run on where the address jumps", {0x2B, 0x28}, {}},
        {"up to the end of the text's last dump line", {0x29, 0x27}, {{68, 5}}},
        {"absent", {0x99, 0x98}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(Text, c.Bytes), c.Found) << c.Name;
}

TEST(DumpSearchTest, LinesThatOnlyLookLikeDumpLines) {
    // Each line breaks one rule: no blank after the colon, a G or an x in the address, no colon,
    // and a last cell with one digit.
    const std::u16string text = u"070020:20 21\n07002G: 20 21\n070020 20 21\n07x020: 20 21\n070020: 2";
    EXPECT_TRUE(TDumpSearch::Find(text, {0x20, 0x21}).empty());
    EXPECT_TRUE(TDumpSearch::Find(u"", {0x20, 0x21}).empty());
}

} // namespace
