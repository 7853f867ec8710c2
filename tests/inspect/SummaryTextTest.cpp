/*
 * Compares the complete text written for a fixed usage summary, line by line. Each test text is
 * Head, a notice if one applies, and Tail, so a changed column or a notice in the wrong place
 * shows up at once.
 */
#include "SummaryText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The callback adds the line ends, so Write has to hand over lines without them.
std::string Text(const TUsageSummary& summary, bool sectionFound) {
    std::string text;
    TSummaryText::Write(summary, sectionFound, [&](std::string_view line) { (text += line) += '\n'; });
    return text;
}

TUsageSummary Summary() {
    TUsageSummary summary;
    summary.Layout.Sections = {{"Header", 1, 4}, {"UserSoftware", 5, 120}};
    summary.Layout.SectionsLeftOut = 3;
    summary.Layout.Kind = TFileLayout::TRecordKind::S1;
    summary.Layout.DataRecords = 117;
    summary.Written = {{0x20000, 0x2000F}, {0x40000, 0x40000}};
    // The first area has 0x200 bytes; 16 are written, which leaves 0x1F0, the 496 in the last
    // column. Texte5 has an empty range and carries 17, yet it is numbered 2, by its place in the
    // list.
    summary.Areas = {{"GeraeteParameter", "Geraete-Parameter", {0x20000, 0x201FF}, 16, 2, 0x1F0, 1},
                     {"Texte5", nullptr, {}, 0, 0, 0, 17}};
    return summary;
}

const std::string Head = "Sections:\n"
                         "  <Header>             line       1, 4 lines\n"
                         "  <UserSoftware>       line       5, 120 lines\n"
                         "  ... 3 more sections, not listed\n"
                         "Records of <UserSoftware>: 117 S1 data records\n";
const std::string Tail = "Written ranges (merged):\n"
                         "  020000-02000F        16 bytes\n"
                         "  040000-040000         1 bytes\n"
                         "Areas:\n"
                         " #  AREA                first  last     written  of them FF  unwritten\n"
                         " 1  GeraeteParameter    020000 0201FF        16           2        496\n"
                         " 2  Texte5              (no area)\n";

// A missing section outranks an incomplete build: with no section nothing was built at all.
TEST(SummaryTextTest, SaysWhatTheCountsStandFor) {
    TUsageSummary summary = Summary();
    EXPECT_EQ(Text(summary, true), Head + Tail);
    summary.Complete = false;
    EXPECT_EQ(Text(summary, true),
              Head + "The build stopped at a bad record: the counts show what was stored before it.\n" +
                  Tail);
    // Complete is still false here, so both notices would apply and only the one about the section
    // may appear.
    EXPECT_EQ(Text(summary, false), Head + "Section <UserSoftware> not found: nothing was stored.\n" + Tail);
}

} // namespace
