/*
 * Builds an image from three small blocks of data and checks that TAreaUsage::ByAddress divides
 * the window into adjoining bands, while ForAreaTable gives the same areas in table order. A
 * band's Row, counted from 1, links it to the table; Row 0 marks a stretch that belongs to no
 * area.
 */
#include "AreaUsage.h"
#include "CompilerOutput.h"
#include "HexFileData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

TEST(AreaUsageTest, ByAddressCoversTheWindowOnceWithTheAreasInOrder) {
    THexFileData image(0, 0x7FFFF, 0);
    TMemoryStream stream;
    // The first block crosses an area's start: two bytes lie before 0x20000, and the 0xFF is the
    // area's first byte.
    stream.Assign(CompilerOutput::File({{0x1FFFE, {1, 2, 0xFF}}, {0x3E000, {0xFF}}, {0x7FFFF, {7}}}));
    ASSERT_TRUE(image.Read(stream, "UserSoftware"));
    const std::vector<TAreaUsage> window = TAreaUsage::ByAddress(image);
    const std::vector<TAreaUsage> table = TAreaUsage::ForAreaTable(image);
    std::uint32_t next = 0;
    std::uint32_t written = 0;
    int areas = 0;
    for (const TAreaUsage& band : window) {
        // Each band has to start right behind the one before it, which rules out gaps and
        // overlaps.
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
    // 20 areas and three stretches without a name.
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
