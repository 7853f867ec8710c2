/*
 * Checks the area table against itself and against the lookup from address to row. The table is
 * walked once for the dump flag, once to gather the areas for a comparison of every pair, and once
 * to feed the bounds of an area back into the lookup. Rows may have no area at all, so the bounds
 * are read only after a null check.
 */
#include "AreaTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <set>
#include <vector>

namespace {

TEST(AreaTableTest, RowsTakeTheDumpFlagAsTheRunPassesIt) {
    const std::set<int> withDump{2, 3, 4, 13, 14, 15, 16, 17};
    for (const TAreaRow& row : AreaTable)
        EXPECT_EQ(row.TakesDump(), withDump.count(row.Row) == 1) << row.Name;
}

TEST(AreaTableTest, AreasDoNotOverlapAndAreWholeDumpLines) {
    std::vector<const TAreaBounds*> areas;
    for (const TAreaRow& row : AreaTable)
        if (row.Area != nullptr)
            areas.push_back(row.Area);
    ASSERT_EQ(areas.size(), 20u);
    for (const TAreaBounds* a : areas) {
        // First and Last are both inclusive, hence the + 1: 0x20000 to 0x201FF is 0x200 bytes, or
        // 64 dump lines of 8.
        EXPECT_EQ((a->Last - a->First + 1) % 8, 0u) << a->Title;
        EXPECT_LE(a->Last, 0x7FFFFu) << a->Title;
        for (const TAreaBounds* b : areas) {
            if (a != b) {
                EXPECT_TRUE(a->Last < b->First || b->Last < a->First) << a->Title << " / " << b->Title;
            }
        }
    }
}

struct THoldingCase {
    std::uint32_t Address;
    int Row;
};

TEST(AreaTableTest, RowHoldingAnAddressIsTheRowOfItsAreaOrNone) {
    // Row 0 stands for no area, as at 0x71230, one past the last byte of row 21.
    const THoldingCase cases[] = {
        {0x20000, 1},  {0x201FF, 1},  {0x20200, 16}, {0x20A00, 2}, {0x3E000, 0},    {0x3FF00, 20},
        {0x70000, 21}, {0x7122F, 21}, {0x71230, 0},  {0x0, 0},     {0xFFFFFFFF, 0},
    };
    for (const THoldingCase& c : cases)
        EXPECT_EQ(AreaRowHolding(c.Address), c.Row) << std::hex << c.Address;
    for (const TAreaRow& row : AreaTable)
        if (row.Area != nullptr) {
            EXPECT_EQ(AreaRowHolding(row.Area->First), row.Row) << row.Name;
            EXPECT_EQ(AreaRowHolding(row.Area->Last), row.Row) << row.Name;
        }
}

} // namespace
