#include "ListedRanges.h"
#include "MemoryMap.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

constexpr int UserTexte = 15;
constexpr int Texte5 = 17;

TDecodeRun::TSelection Rows(const std::vector<int>& rows) {
    TDecodeRun::TSelection selection{};
    for (const int row : rows)
        selection[static_cast<std::size_t>(row - 1)] = true;
    return selection;
}

TEST(ListedRangesTest, CoversTheAreasOfTheRowsListed) {
    TListedRanges listed;
    EXPECT_TRUE(listed.Ranges().empty());
    listed.ListRows(Rows({2, UserTexte, Texte5}));
    const std::vector<TAddressRange> areas{{MemoryMap::AdressTabelle.First, MemoryMap::AdressTabelle.Last},
                                           {MemoryMap::UserTexte.First, MemoryMap::UserTexte.Last}};
    EXPECT_EQ(listed.Ranges(), areas);
    struct TCase {
        std::uint32_t Address;
        bool Held;
    };
    const TCase cases[] = {{0x20A00, true}, {0x221FF, true}, {0x22200, false}, {0x3FFFF, false},
                           {0x40000, true}, {0x4FFFF, true}, {0x50000, false}};
    for (const TCase& c : cases)
        EXPECT_EQ(listed.Holds(c.Address), c.Held) << std::hex << c.Address;
    EXPECT_EQ(listed.WholeArea(), 2);
    EXPECT_EQ(listed.AreaName(Rows({UserTexte})), "UserTexte");
    EXPECT_EQ(listed.AreaName(Rows({})), "");
    listed.Clear();
    EXPECT_FALSE(listed.Holds(0x40000));
    EXPECT_EQ(listed.WholeArea(), 0);
}

// The dump around an address is no area's, even where its range lies in one; the next Start lists areas
// again.
TEST(ListedRangesTest, TheDumpAroundAnAddressIsNoArea) {
    TListedRanges listed;
    listed.ListRows(Rows({UserTexte}));
    listed.ListAround();
    EXPECT_TRUE(listed.Around());
    listed.SetRange({0x3FF80, 0x4007F});
    EXPECT_TRUE(listed.Holds(0x40000));
    EXPECT_FALSE(listed.Holds(0x40080));
    EXPECT_EQ(listed.WholeArea(), 0);
    EXPECT_EQ(listed.AreaName(Rows({UserTexte})), "");
    listed.SetRange({MemoryMap::UserTexte.First, MemoryMap::UserTexte.Last});
    EXPECT_EQ(listed.WholeArea(), 0);
    listed.ListRows(Rows({UserTexte}));
    EXPECT_FALSE(listed.Around());
    EXPECT_EQ(listed.WholeArea(), UserTexte);
}

} // namespace
