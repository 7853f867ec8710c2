#include "LineDiff.h"
#include "DiffText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// The record the listing keeps of a line of these cases, which write a line that shows memory
// as its address in six hex digits, then ':' (a dump or text line) or a blank (a table entry).
TLineInfo Record(const std::string& line) {
    unsigned address = 0;
    char after = 0;
    if (line.size() < 7 || std::sscanf(line.c_str(), "%6X%c", &address, &after) != 2 ||
        (after != ':' && after != ' '))
        return TLineInfo::Of(TLineInfo::TKind::Title);
    return TLineInfo::Of(after == ':' ? TLineInfo::TKind::Dump : TLineInfo::TKind::Entry, address, 1);
}

TListingLines Listing(const TLines& lines) {
    TListingLines listing;
    for (const std::string& line : lines)
        listing.Add(line, Record(line));
    return listing;
}

// The hunks as x19list writes them, one string.
std::string Unified(const TLines& oldLines, const TLines& newLines) {
    std::string text;
    TLineDiff differ;
    for (const THunk& hunk : differ.Hunks(Listing(oldLines), Listing(newLines), 3)) {
        // The header ends with the first address found in the hunk, not necessarily that of its
        // first line: a hunk that opens with a title takes the address of the line below it.
        text += TDiffText::HunkHeader(hunk) + "\n";
        for (const TDiffLine& line : hunk.Lines)
            text += line.Mark + line.Text + "\n";
    }
    return text;
}

// A dump of `count` lines from 0x3B400, with line `changed` (0-based) reading `changedText`.
TLines Dump(int count, int changed = -1, const std::string& changedText = "") {
    TLines lines{"Grenzwert-Parameter"};
    for (int i = 0; i < count; ++i) {
        char address[16];
        std::snprintf(address, sizeof address, "%06X", 0x3B400 + 8 * i);
        lines.push_back(std::string(address) + ": " + (i == changed ? changedText : "FF FF"));
    }
    lines.push_back("");
    return lines;
}

// Rows index the whole list, title included, unlike the `changed` of Dump: row 5 is the fifth dump
// line, 0x3B420. They must lie within the list. The list is taken by value, so the caller's lines
// stay as they are.
TLines WithChanges(TLines lines, const std::vector<int>& rows) {
    for (const int row : rows)
        lines[static_cast<std::size_t>(row)] += " 00";
    return lines;
}

// Name also becomes the suffix of the test's name, so GoogleTest needs it to be unique and made of
// letters and digits.
struct DiffCase {
    const char* Name;
    TLines Old;
    TLines New;
    std::string Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const DiffCase& c, std::ostream* os) {
    *os << c.Name;
}

class LineDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(LineDiffTest, WritesUnifiedHunks) {
    EXPECT_EQ(Unified(GetParam().Old, GetParam().New), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineDiffTest,
    ::testing::Values(
        DiffCase{"Equal", Dump(20), Dump(20), ""},
        DiffCase{"OneLineInADump", Dump(20), Dump(20, 10, "00 FF"),
                 "@@ -9,7 +9,7 @@ 03B438\n 03B438: FF FF\n 03B440: FF FF\n 03B448: FF FF\n-03B450: FF FF\n"
                 "+03B450: 00 FF\n 03B458: FF FF\n 03B460: FF FF\n 03B468: FF FF\n"},
        DiffCase{"FirstLineWithoutAddress",
                 {"Titel", "03B400: FF"},
                 {"Neu", "03B400: FF"},
                 "@@ -1,2 +1,2 @@ 03B400\n-Titel\n+Neu\n 03B400: FF\n"},
        DiffCase{"ChangesSixApartShareAHunk", Dump(30), WithChanges(Dump(30), {5, 12}),
                 "@@ -3,14 +3,14 @@ 03B408\n 03B408: FF FF\n 03B410: FF FF\n 03B418: FF FF\n-03B420: FF FF\n"
                 "+03B420: FF FF 00\n 03B428: FF FF\n 03B430: FF FF\n 03B438: FF FF\n 03B440: FF FF\n"
                 " 03B448: FF FF\n 03B450: FF FF\n-03B458: FF FF\n+03B458: FF FF 00\n 03B460: FF FF\n"
                 " 03B468: FF FF\n 03B470: FF FF\n"},
        DiffCase{"ChangesSevenApartMakeTwo", Dump(30), WithChanges(Dump(30), {5, 13}),
                 "@@ -3,7 +3,7 @@ 03B408\n 03B408: FF FF\n 03B410: FF FF\n 03B418: FF FF\n-03B420: FF FF\n"
                 "+03B420: FF FF 00\n 03B428: FF FF\n 03B430: FF FF\n 03B438: FF FF\n"
                 "@@ -11,7 +11,7 @@ 03B448\n 03B448: FF FF\n 03B450: FF FF\n 03B458: FF FF\n-03B460: FF FF\n"
                 "+03B460: FF FF 00\n 03B468: FF FF\n 03B470: FF FF\n 03B478: FF FF\n"},
        DiffCase{"LinesAddedAtTheEnd",
                 {"T", "040000: A"},
                 {"T", "040000: A", "040002: B", "040004: C"},
                 "@@ -1,2 +1,4 @@ 040000\n T\n 040000: A\n+040002: B\n+040004: C\n"},
        DiffCase{"IntoAnEmptyListing", {}, {"T", "040000: A"}, "@@ -0,0 +1,2 @@ 040000\n+T\n+040000: A\n"},
        // A text that grew moves the texts after it: no common address, the later lines all change.
        DiffCase{"TextGrew",
                 {"T", "040000: AB", "040003: C", "040005: D"},
                 {"T", "040000: ABX", "040004: C", "040006: D"},
                 "@@ -1,4 +1,4 @@ 040000\n T\n-040000: AB\n-040003: C\n-040005: D\n+040000: ABX\n"
                 "+040004: C\n+040006: D\n"},
        // Lines without addresses that moved are still found common by the line diff.
        DiffCase{"CommonLinesFoundBetweenAnchors",
                 {"x", "a", "b", "040000: A"},
                 {"a", "b", "040000: A"},
                 "@@ -1,4 +1,3 @@ 040000\n-x\n a\n b\n 040000: A\n"},
        // A dump before a table starts over at the area's first address.
        DiffCase{"DumpThenTable",
                 {"T", "020A00: 06 00", "", "T", "020A00 Anzahl: 6"},
                 {"T", "020A00: 07 00", "", "T", "020A00 Anzahl: 7"},
                 "@@ -1,5 +1,5 @@ 020A00\n T\n-020A00: 06 00\n+020A00: 07 00\n \n T\n-020A00 Anzahl: 6\n"
                 "+020A00 Anzahl: 7\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
