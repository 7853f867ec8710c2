/*
 * Checks TFileLayout::Scan, which reads a hex file as text and lists its sections with their first
 * line and line count. For the section asked for, it also gives the kind of its records and the
 * number of data records. ScanText supplies the stream and asks for UserSoftware throughout; no
 * image is built.
 */
#include "FileLayout.h"
#include "CompilerOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CompilerOutput::Bytes;
using TSection = TFileLayout::TSection;

TFileLayout ScanText(const std::string& text) {
    TMemoryStream stream;
    stream.Assign(text);
    return TFileLayout::Scan(stream, "UserSoftware");
}

TEST(FileLayoutTest, SectionsWithTheirFirstLineAndLineCount) {
    // File(): <Header> + 2 records, <UserSoftware> + 2 segment/data records + end, <SystemSoftware> + 2.
    const TFileLayout layout = ScanText(CompilerOutput::File({{0x20000, {1, 2}}, {0x30000, {3}}}));
    // Lines count from 1 and a section's header belongs to its count, so each section starts where
    // the last one ended: 1 + 3 = 4, 4 + 6 = 10.
    EXPECT_EQ(layout.Sections,
              (std::vector<TSection>{{"Header", 1, 3}, {"UserSoftware", 4, 6}, {"SystemSoftware", 10, 3}}));
    EXPECT_EQ(layout.Kind, TFileLayout::TRecordKind::Intel);
    EXPECT_EQ(layout.DataRecords, 2u);
}

TEST(FileLayoutTest, RecordsCountUpToWhereTheBuildStops) {
    const std::string s1 = CompilerOutput::S1Record(0x0100, {0xFF, 0x01, 0x02}); // S1060100FF0102F6
    struct {
        std::string Text;
        TFileLayout::TRecordKind Kind;
        // Segment and end records are left out of this number. A line that begins with "<" closes
        // the section even without a ">", and a second section of the same name adds nothing.
        std::size_t Records;
    } cases[] = {
        {"<UserSoftware>\n" + s1 + s1 + "S9030000FC\n" + s1, TFileLayout::TRecordKind::S1, 2},
        {"<UserSoftware>\n" + s1 + "<junk\n" + s1, TFileLayout::TRecordKind::S1, 1},
        {"<Other>\n" + s1 + "<UserSoftware>\r\n\r\n" + CompilerOutput::Records({{0x40000, Bytes(40, 0)}}),
         TFileLayout::TRecordKind::Intel, 3},
        {"<User\rSoftware>\n" + s1, TFileLayout::TRecordKind::S1, 1},
        {"<UserSoftware>\n", TFileLayout::TRecordKind::None, 0},
        {"no sections at all\n" + s1, TFileLayout::TRecordKind::None, 0},
        {"<UserSoftware>\n" + s1 + "<UserSoftware>\n" + s1, TFileLayout::TRecordKind::S1, 1},
    };
    for (const auto& c : cases) {
        const TFileLayout layout = ScanText(c.Text);
        EXPECT_EQ(layout.Kind, c.Kind) << c.Text;
        EXPECT_EQ(layout.DataRecords, c.Records) << c.Text;
    }
    EXPECT_EQ(ScanText("x\n<A>\n\n<B>").Sections, (std::vector<TSection>{{"A", 2, 2}, {"B", 4, 1}}));
    EXPECT_EQ(TFileLayout::KindName(TFileLayout::TRecordKind::None), nullptr);
}

// Millions of header lines or one huge one: the first MaxSections are listed, the rest counted,
// and a name of over 600 characters is kept as its start, "…" and its length.
TEST(FileLayoutTest, SectionListIsBounded) {
    std::string text;
    for (std::size_t i = 0; i < TFileLayout::MaxSections + 5; ++i)
        text += "<S" + std::to_string(i) + ">\r\nx\r\n";
    const TFileLayout many = ScanText(text);
    ASSERT_EQ(many.Sections.size(), TFileLayout::MaxSections);
    EXPECT_EQ(many.SectionsLeftOut, 5u);
    EXPECT_EQ(many.Sections.back(), (TSection{"S999", 1999, 2}));

    const std::string name(100000, 'N');
    // The second name has exactly 600 characters, the longest that is kept whole; the first is cut
    // to its leading 80.
    const TFileLayout huge = ScanText("<" + name + ">\r\n<" + name.substr(0, 600) + ">\n");
    ASSERT_EQ(huge.Sections.size(), 2u);
    EXPECT_EQ(huge.Sections[0], (TSection{name.substr(0, 80) + "\x85 (100000 characters)", 1, 1}));
    EXPECT_EQ(huge.Sections[1].Name, name.substr(0, 600));
    EXPECT_EQ(huge.SectionsLeftOut, 0u);
}

} // namespace
