/*
 * Builds an image from generated records and checks the summary that TUsageSummary::Make draws
 * from the stream, the image and the build's result. Read has to run first, because the written
 * ranges and the area counts come from the image, while the layout describes the file itself.
 */
#include "UsageSummary.h"
#include "CompilerOutput.h"
#include "ErrorReport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CompilerOutput::Bytes;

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
    // Written and unwritten bytes add up to the area's size, 0x200; a stored 0xFF counts as
    // written.
    EXPECT_EQ(geraet.Unwritten, 0x200u - 3);
    EXPECT_EQ(summary.Areas[14].Name, "UserTexte");
    EXPECT_EQ(summary.Areas[14].WrittenFF, 0x20u);
    EXPECT_EQ(summary.Areas[14].Unwritten, 0x10000u - 0x20);
    // A row without an area keeps its place in the list, so the indexes match the table, and its
    // counts are 0.
    EXPECT_FALSE(summary.Areas[16].HasArea()); // Texte5
    EXPECT_EQ(summary.Areas[16].Written + summary.Areas[16].Unwritten, 0u);
    EXPECT_EQ(summary.Areas[20].Written, 1u);
    EXPECT_EQ(summary.Areas[20].WrittenFF, 0u);
}

TEST(UsageSummaryTest, AfterAFailedBuildCountsWhatWasStoredBeforeTheBadLine) {
    THexFileData image(0, 0x7FFFF, 0);
    TMemoryStream stream;
    // The middle record is refused for its sum: 01 + 41 = 42, whose ones' complement is BD, not
    // BE.
    stream.Assign("<UserSoftware>\n" + CompilerOutput::Records({{0x20000, {0x05}}}) + ":0100000041BE\n" +
                  CompilerOutput::Records({{0x20010, {0x06}}}));
    // Takes the report of the failed build and drops it; it has to exist before Read is called.
    TErrorReport::TScope quiet([](const TErrorReport::TShown&) {});
    const bool built = image.Read(stream, "UserSoftware");
    ASSERT_FALSE(built);
    const TUsageSummary summary = TUsageSummary::Make(stream, image, built);
    EXPECT_FALSE(summary.Complete);
    EXPECT_EQ(summary.Written, (std::vector<TAddressRange>{{0x20000, 0x20000}}));
    EXPECT_EQ(summary.Areas[0].Written, 1u);
    // One record before the bad one, the bad one itself and one after it.
    EXPECT_EQ(summary.Layout.DataRecords, 3u); // the file's records, whatever the build made of them
}

} // namespace
