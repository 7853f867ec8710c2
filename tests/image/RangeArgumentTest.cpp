#include "RangeArgument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct TRangeCase {
    const char* Text;
    bool Ok;
    TAddressRange Range; // when accepted
    const char* Reason;  // when refused
};

class RangeArgumentTest : public ::testing::TestWithParam<TRangeCase> {};

TEST_P(RangeArgumentTest, ParsesOrSaysWhy) {
    const TRangeCase& c = GetParam();
    TAddressRange range{1, 1};
    std::string reason;
    ASSERT_EQ(TRangeArgument::Parse(c.Text, range, reason), c.Ok) << c.Text << ": " << reason;
    if (c.Ok)
        EXPECT_EQ(range, c.Range) << c.Text;
    else
        EXPECT_EQ(reason, c.Reason) << c.Text;
}

const char* const Malformed = "not START-END or START+LENGTH in hex digits";
const char* const Outside = "it reaches past 7FFFF, the end of the image";

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeArgumentTest,
    ::testing::Values(
        TRangeCase{"20000-201FF", true, {0x20000, 0x201FF}, ""},
        TRangeCase{"0x20000-0X201ff", true, {0x20000, 0x201FF}, ""},
        TRangeCase{"3FF00+100", true, {0x3FF00, 0x3FFFF}, ""}, TRangeCase{"0-7FFFF", true, {0, 0x7FFFF}, ""},
        TRangeCase{"7FFFF+1", true, {0x7FFFF, 0x7FFFF}, ""}, TRangeCase{"00000000-1", true, {0, 1}, ""},
        TRangeCase{"20003-20003", true, {0x20003, 0x20003}, ""},
        TRangeCase{"201FF-20000", false, {}, "the end lies before the start"},
        TRangeCase{"20000+0", false, {}, "the length is 0"}, TRangeCase{"7FFFF-80000", false, {}, Outside},
        TRangeCase{"7FFFF+2", false, {}, Outside}, TRangeCase{"80000+1", false, {}, Outside},
        TRangeCase{"FFFFFFFF+FFFFFFFF", false, {}, Outside},
        TRangeCase{"100000000-1", false, {}, "the end lies before the start"},
        TRangeCase{"0000000000000000000000000020000+1", true, {0x20000, 0x20000}, ""},
        TRangeCase{"20000+FFFFFFFFFFFFFFFF", false, {}, Outside},
        TRangeCase{"0x20000-FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", false, {}, Outside},
        TRangeCase{"20000-", false, {}, Malformed}, TRangeCase{"0x-10", false, {}, Malformed},
        TRangeCase{"2000G-20010", false, {}, Malformed}, TRangeCase{"1-2-3", false, {}, Malformed},
        TRangeCase{"1+-2", false, {}, Malformed}, TRangeCase{" 1-2", false, {}, Malformed},
        TRangeCase{"1-+2", false, {}, Malformed}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RangeArgumentTest, WhatIsMeantAsARange) {
    for (const char* text :
         {"1", "21", "UserTexte", "all", "-", "+", "", "Adress-Tabelle", "-1", "x-1", "2000G-1"})
        EXPECT_FALSE(TRangeArgument::LooksLikeRange(text)) << text;
    for (const char* text :
         {"1-", "0x1+", "20000-2zz", "FFFFFFFF+1", "Add-1", "beef+cafe", "000000000000020000+1"})
        EXPECT_TRUE(TRangeArgument::LooksLikeRange(text)) << text;
}

// The go-to address: one hex number within the image, nothing around it.
TEST(RangeArgumentTest, OneAddressOfTheImage) {
    struct {
        const char* Text;
        bool Ok;
        std::uint32_t Address;
    } cases[] = {{"70020", true, 0x70020}, {"0x7fffF", true, 0x7FFFF},
                 {"0X0", true, 0},         {"000000070020", true, 0x70020},
                 {"80000", false, 0},      {"FFFFFFFFFFFFFFFFFF", false, 0},
                 {"", false, 0},           {"0x", false, 0},
                 {"0x0x12", false, 0},     {"+12", false, 0},
                 {"12 34", false, 0},      {"xyz", false, 0},
                 {"20000-201FF", false, 0}};
    for (const auto& c : cases) {
        std::uint32_t address = 0;
        EXPECT_EQ(TRangeArgument::ParseAddress(c.Text, address), c.Ok) << c.Text;
        EXPECT_EQ(address, c.Address) << c.Text;
    }
}

// The written form: six digits each, more where a bound needs them, and it reads back.
TEST(RangeArgumentTest, TheTextOfARange) {
    struct {
        TAddressRange Range;
        char Separator;
        const char* Text;
    } cases[] = {{{0x20000, 0x201FF}, '-', "020000-0201FF"},
                 {{0, 0}, '-', "000000-000000"},
                 {{0x7FF00, 0x7FFFF}, '\226', "07FF00\22607FFFF"}, // the en dash of Windows-1252
                 {{0xABCDEF0, 0xFFFFFFFF}, '-', "ABCDEF0-FFFFFFFF"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.Range.Text(c.Separator), c.Text);
        TAddressRange again;
        std::string reason;
        if (c.Separator == '-' && c.Range.Last <= TRangeArgument::WindowLast) {
            EXPECT_TRUE(TRangeArgument::Parse(c.Range.Text(), again, reason) && again == c.Range) << c.Text;
        }
    }
}

} // namespace
