#include "ListingIndex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ios>
#include <string>
#include <utility>
#include <vector>

namespace {

// Only lines that begin with six upper-case hex digits and a colon or blank carry an address.
TEST(ListingIndexTest, FindsTheLineHoldingAnAddress) {
    const std::vector<std::string> lines{"Adress-Tabelle",
                                         "",
                                         "020A00: 01 02",
                                         "020A04 Adresse-0001: 0001",
                                         "020a08: lower case",
                                         "020A0G: no digit",
                                         "020A10:",
                                         "02 A14: blank",
                                         "020A10 equal",
                                         "020A18"};
    const std::vector<std::pair<std::uint32_t, std::ptrdiff_t>> cases{{0x0209FF, TListingIndex::None},
                                                                      {0x020A00, 2},
                                                                      {0x020A03, 2},
                                                                      {0x020A04, 3},
                                                                      {0x020A0F, 3},
                                                                      {0x020A10, 6},
                                                                      {0xFFFFFF, 6}};
    for (const auto& [address, line] : cases)
        EXPECT_EQ(TListingIndex::LineHolding(lines, address), line) << std::hex << address;
    std::uint32_t address = 7;
    EXPECT_FALSE(TListingIndex::LineAddress("020A18", address));
    EXPECT_TRUE(TListingIndex::LineAddress("FFFFFF ", address));
    EXPECT_EQ(address, 0xFFFFFFu);
}

TEST(LineAddressTest, SixUpperHexDigitsThenColonOrBlank) {
    struct {
        const char* Line;
        bool Found;
        std::uint32_t Address;
    } cases[] = {{"040000: Heizung", true, 0x40000}, {"020A0C Adresse-0005: 0x0B11", true, 0x20A0C},
                 {"07122F:", true, 0x7122F},         {"Allgemeine Texte 30 Byte", false, 0},
                 {"020a00 Anzahl", false, 0},        {"020A00", false, 0},
                 {"0020A00: x", false, 0},           {"", false, 0}};
    for (const auto& c : cases) {
        std::uint32_t address = 0;
        EXPECT_EQ(TListingIndex::LineAddress(c.Line, address), c.Found) << c.Line;
        EXPECT_EQ(address, c.Address) << c.Line;
    }
}

} // namespace
