/*
 * Checks how the text given for an area turns into selected table rows, and how those rows turn
 * into address ranges. Each case feeds what Select left in a fresh selection to Bounds, so a
 * refused text must also yield no range.
 */
#include "AreaArgument.h"
#include "MemoryMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A row number, an operation name in any case, or all; each named area's bounds, in the table's order.
TEST(AreaArgument, NamesAreasAsX19listDoes) {
    struct TCase {
        const char* Text;
        bool Named;
        std::vector<TAddressRange> Bounds;
    };
    const TAddressRange userTexte{MemoryMap::UserTexte.First, MemoryMap::UserTexte.Last};
    const TAddressRange objekte{MemoryMap::ObjektTabelle.First, MemoryMap::ObjektTabelle.Last};
    const TCase cases[] = {
        {"UserTexte", true, {userTexte}},
        {"usertexte", true, {userTexte}},
        {"15", true, {userTexte}},
        {"3", true, {objekte}},
        {"03", true, {objekte}},
        {"Texte5", true, {}}, // an area without addresses
        {"0", false, {}},
        {"22", false, {}},
        {"User-Texte", false, {}},
        {"", false, {}},
        {"20000-201FF", false, {}},
    };
    for (const TCase& c : cases) {
        TDecodeRun::TSelection rows{};
        EXPECT_EQ(TAreaArgument::Select(c.Text, rows), c.Named) << c.Text;
        EXPECT_EQ(TAreaArgument::Bounds(rows), c.Bounds) << c.Text;
    }
    TDecodeRun::TSelection all{};
    ASSERT_TRUE(TAreaArgument::Select("ALL", all));
    // A row without addresses, like Texte5 above, is selected but adds no range, so selecting
    // everything gives one range less than AreaCount.
    EXPECT_EQ(TAreaArgument::Bounds(all).size(), std::size_t(TDecodeRun::AreaCount - 1));
}

} // namespace
