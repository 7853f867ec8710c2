#include "UsageSummary.h"
#include "CompilerOutput.h"
#include "ErrorReport.h"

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
    const TFileLayout huge = ScanText("<" + name + ">\r\n<" + name.substr(0, 600) + ">\n");
    ASSERT_EQ(huge.Sections.size(), 2u);
    EXPECT_EQ(huge.Sections[0], (TSection{name.substr(0, 80) + "\x85 (100000 characters)", 1, 1}));
    EXPECT_EQ(huge.Sections[1].Name, name.substr(0, 600));
    EXPECT_EQ(huge.SectionsLeftOut, 0u);
}

TEST(UsageSummaryTest, AreasInTableOrderWithTheirCounts) {
    THexFileData image(0, 0x7FFFF, 0);
    TMemoryStream stream;
    stream.Assign(
        CompilerOutput::File({{0x20000, {0x01, 0xFF, 0x02}}, {0x40000, Bytes(0x20, 0xFF)}, {0x7122F, {0}}}));
    ASSERT_TRUE(image.Read(stream, "UserSoftware"));
    const TUsageSummary summary = TUsageSummary::Make(stream, image, true);
    EXPECT_TRUE(summary.Complete);
    EXPECT_EQ(summary.Written,
              (std::vector<TAddressRange>{{0x20000, 0x20002}, {0x40000, 0x4001F}, {0x7122F, 0x7122F}}));
    ASSERT_EQ(summary.Areas.size(), 21u);
    const TAreaUsage& geraet = summary.Areas[0];
    EXPECT_EQ(geraet.Name, "GeraeteParameter");
    EXPECT_STREQ(geraet.Title, "Geraete-Parameter");
    EXPECT_EQ(geraet.Range, (TAddressRange{0x20000, 0x201FF}));
    EXPECT_EQ(geraet.Written, 3u);
    EXPECT_EQ(geraet.WrittenFF, 1u);
    EXPECT_EQ(geraet.Unwritten, 0x200u - 3);
    EXPECT_EQ(summary.Areas[14].Name, "UserTexte");
    EXPECT_EQ(summary.Areas[14].WrittenFF, 0x20u);
    EXPECT_EQ(summary.Areas[14].Unwritten, 0x10000u - 0x20);
    EXPECT_FALSE(summary.Areas[16].HasArea()); // Texte5
    EXPECT_EQ(summary.Areas[16].Written + summary.Areas[16].Unwritten, 0u);
    EXPECT_EQ(summary.Areas[20].Written, 1u);
    EXPECT_EQ(summary.Areas[20].WrittenFF, 0u);
}

TEST(UsageSummaryTest, AfterAFailedBuildCountsWhatWasStoredBeforeTheBadLine) {
    THexFileData image(0, 0x7FFFF, 0);
    TMemoryStream stream;
    stream.Assign("<UserSoftware>\n" + CompilerOutput::Records({{0x20000, {0x05}}}) + ":0100000041BE\n" +
                  CompilerOutput::Records({{0x20010, {0x06}}}));
    TErrorReport::TScope quiet([](const TErrorReport::TShown&) {});
    const bool built = image.Read(stream, "UserSoftware");
    ASSERT_FALSE(built);
    const TUsageSummary summary = TUsageSummary::Make(stream, image, built);
    EXPECT_FALSE(summary.Complete);
    EXPECT_EQ(summary.Written, (std::vector<TAddressRange>{{0x20000, 0x20000}}));
    EXPECT_EQ(summary.Areas[0].Written, 1u);
    EXPECT_EQ(summary.Layout.DataRecords, 3u); // the file's records, whatever the build made of them
}

} // namespace

namespace {

TEST(AreaUsageTest, ByAddressCoversTheWindowOnceWithTheAreasInOrder) {
    THexFileData image(0, 0x7FFFF, 0);
    TMemoryStream stream;
    stream.Assign(CompilerOutput::File({{0x1FFFE, {1, 2, 0xFF}}, {0x3E000, {0xFF}}, {0x7FFFF, {7}}}));
    ASSERT_TRUE(image.Read(stream, "UserSoftware"));
    const std::vector<TAreaUsage> window = TAreaUsage::ByAddress(image);
    const std::vector<TAreaUsage> table = TAreaUsage::ForAreaTable(image);
    std::uint32_t next = 0;
    std::uint32_t written = 0;
    int areas = 0;
    for (const TAreaUsage& band : window) {
        EXPECT_EQ(band.Range.First, next);
        EXPECT_EQ(band.Written + band.Unwritten, band.Range.Size());
        next = band.Range.Last + 1;
        written += band.Written;
        if (band.Row == 0) {
            EXPECT_TRUE(band.Name.empty());
            continue;
        }
        ++areas;
        const TAreaUsage& row = table[std::size_t(band.Row - 1)];
        EXPECT_EQ(band.Name, row.Name);
        EXPECT_EQ(band.Range, row.Range);
        EXPECT_EQ(band.Written, row.Written);
        EXPECT_EQ(band.WrittenFF, row.WrittenFF);
    }
    EXPECT_EQ(next, 0x80000u);
    EXPECT_EQ(areas, 20); // every row but Texte5
    EXPECT_EQ(written, image.CountWritten(0, 0x7FFFF));
    ASSERT_EQ(window.size(), 23u); // the areas and the stretches before, inside and after them
    EXPECT_EQ(window[0].Range, (TAddressRange{0, 0x1FFFF}));
    EXPECT_EQ(window[0].Written, 2u);
    EXPECT_EQ(window[1].Name, "GeraeteParameter");
    EXPECT_EQ(window[1].WrittenFF, 1u);
    EXPECT_EQ(window[2].Name, "CharTab"); // address order, not the table's
    EXPECT_EQ(window.back().Range, (TAddressRange{0x71230, 0x7FFFF}));
    EXPECT_EQ(window.back().Written, 1u);
}

} // namespace
