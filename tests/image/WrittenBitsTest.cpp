/*
 * Checks TWrittenBits, which remembers for the addresses of a fixed window whether a byte was
 * marked. Clear has to come before Mark, since without it marks are ignored and the queries answer
 * as for an unwritten window. One table of cases drives Ranges, Count and IsWritten together, so
 * that the three answers must agree; the tests after it cover CountFF, the life of the bits and
 * windows at the limits of 32-bit addresses. Ranges include both ends and are clipped to the
 * window.
 */
#include "WrittenBits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A window of four words, off the address grid's start: 0x1000..0x10FF.
constexpr std::uint32_t First = 0x1000;
// 0x100 addresses in four words make 64 to a word, so the inner word edges lie at 0x1040, 0x1080
// and 0x10C0. The cases place their marks around these.
constexpr std::uint32_t Last = 0x10FF;

// A start and a number of bytes, unlike TAddressRange with its inclusive end: {0x1010, 0x10}
// covers 0x1010 to 0x101F. A count of 0 marks nothing.
struct TMark {
    std::uint32_t Addr;
    std::uint32_t Count;
};

struct TRunCase {
    const char* Name;
    std::vector<TMark> Marks;
    TAddressRange Asked;
    std::vector<TAddressRange> Runs; // what Ranges gives for Asked
};

// The test library finds this overload by the argument's type and prints the case's name instead
// of its raw bytes.
void PrintTo(const TRunCase& c, std::ostream* os) {
    *os << c.Name;
}

const TAddressRange Window{First, Last};

// The marks may come in any order: 0x1038 to 0x1047 and then 0x1030 to 0x103B give one run, 0x1030
// to 0x1047. From 0x1040, 0x81 bytes fill two whole words and the first bit of the next, up to
// 0x10C0. A reversed question gives no runs.
const TRunCase RunCases[] = {
    {"NothingMarked", {}, Window, {}},
    {"NoBytesMarkNone", {{0x1010, 0}}, Window, {}},
    {"AdjacentRunsMerge", {{0x1010, 0x10}, {0x1020, 0x10}}, Window, {{0x1010, 0x102F}}},
    {"OverlappingRunsMerge", {{0x1038, 0x10}, {0x1030, 0x0C}}, Window, {{0x1030, 0x1047}}},
    {"RunInsideAnotherAddsNothing", {{0x1000, 0x80}, {0x1010, 4}}, Window, {{0x1000, 0x107F}}},
    {"OneByteGapKeepsTwoRuns", {{0x103F, 1}, {0x1041, 1}}, Window, {{0x103F, 0x103F}, {0x1041, 0x1041}}},
    {"RunAcrossTwoWordEdges", {{0x103F, 0x42}}, Window, {{0x103F, 0x1080}}},
    {"WholeWordsAndPartOfTheNext", {{0x1040, 0x81}}, Window, {{0x1040, 0x10C0}}},
    {"WindowsFirstByte", {{First, 1}}, Window, {{First, First}}},
    {"WindowsLastByte", {{Last, 1}}, Window, {{Last, Last}}},
    {"WholeWindow", {{First, 0x100}}, Window, {{First, Last}}},
    {"AskedFromBeforeTheWindow", {{First, 0x10}}, {0, 0x1007}, {{First, 0x1007}}},
    {"AskedPastTheWindow", {{0x10F0, 0x10}}, {0x10F8, 0xFFFFFFFF}, {{0x10F8, Last}}},
    {"AskedBeforeTheWindow", {{First, 0x100}}, {0, First - 1}, {}},
    {"AskedAfterTheWindow", {{First, 0x100}}, {Last + 1, 0x2000}, {}},
    {"AskedReversed", {{First, 0x100}}, {0x1010, 0x1000}, {}},
    {"AskedInsideARun", {{First, 0x100}}, {0x1041, 0x1042}, {{0x1041, 0x1042}}},
    {"AskedBetweenRuns", {{0x1000, 8}, {0x1080, 8}}, {0x1008, 0x107F}, {}},
};

class WrittenBitsRange : public ::testing::TestWithParam<TRunCase> {};

// Count agrees with the runs, and IsWritten byte by byte with both.
TEST_P(WrittenBitsRange, RunsCountAndBytesAgree) {
    const TRunCase& c = GetParam();
    TWrittenBits bits(First, Last);
    bits.Clear();
    for (const TMark& mark : c.Marks)
        bits.Mark(mark.Addr, mark.Count);
    EXPECT_EQ(bits.Ranges(c.Asked.First, c.Asked.Last), c.Runs);
    std::uint32_t inRuns = 0;
    for (const TAddressRange& run : c.Runs)
        inRuns += run.Size();
    EXPECT_EQ(bits.Count(c.Asked.First, c.Asked.Last), inRuns);
    // Starts one address before the window and ends one behind it, where IsWritten must answer
    // false and not reach outside the bits.
    for (std::uint32_t a = First - 1; a <= Last + 1; ++a) {
        bool inRun = false;
        // Asks for the whole window again, since the case's own runs may be clipped to a smaller
        // question.
        for (const TAddressRange& run : bits.Ranges(First, Last))
            inRun |= run.First <= a && a <= run.Last;
        EXPECT_EQ(bits.IsWritten(a), inRun) << std::hex << a;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenBitsRange, ::testing::ValuesIn(RunCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WrittenBitsState, CountFFCountsOnlyWrittenBytesInWholeAndPartWords) {
    TWrittenBits bits(First, Last);
    bits.Clear();
    std::vector<std::uint8_t> bytes(0x100, 0xFF);
    // Every third byte gets its own index, so it differs from 0xFF except at index 255, which is
    // 0xFF again.
    for (std::size_t i = 0; i < bytes.size(); i += 3)
        bytes[i] = static_cast<std::uint8_t>(i);
    bits.Mark(0x1040, 0x40); // one whole word
    bits.Mark(0x10A0, 0x08); // part of one
    std::uint32_t expected = 0;
    for (std::uint32_t a = First; a <= Last; ++a)
        expected += bits.IsWritten(a) && bytes[a - First] == 0xFF ? 1 : 0;
    // The question is far wider than the window and gets clipped. The byte pointer belongs to the
    // window's first address, not to the first address asked for.
    EXPECT_EQ(bits.CountFF(0, 0xFFFFFFFF, bytes.data()), expected);
    // Offsets 64 to 127 hold 21 multiples of three, 66 to 126, which leaves 64 - 21 = 43. In the
    // part word, 162 and 165 drop out of eight bytes, which leaves 6.
    EXPECT_EQ(bits.CountFF(0x1040, 0x107F, bytes.data()), 43u);
    EXPECT_EQ(bits.CountFF(0x10A0, 0x10A7, bytes.data()), 6u);
    EXPECT_EQ(bits.CountFF(0x1000, 0x103F, bytes.data()), 0u);
}

TEST(WrittenBitsState, ClearForgetsEveryMark) {
    TWrittenBits bits(First, Last);
    bits.Clear();
    bits.Mark(First, 0x100);
    bits.Clear();
    EXPECT_TRUE(bits.Ranges(First, Last).empty());
    EXPECT_FALSE(bits.IsWritten(First));
}

TEST(WrittenBitsState, WithoutBitsEveryByteReadsAsUnwritten) {
    std::vector<std::uint8_t> bytes(0x100, 0xFF);
    TWrittenBits never(First, Last); // never cleared
    never.Mark(First, 0x10);
    TWrittenBits dropped(First, Last);
    dropped.Clear();
    dropped.Mark(First, 0x10);
    dropped.Drop();
    // A mark after Drop must not bring the bits back; only Clear sets them up.
    dropped.Mark(First, 0x10);
    for (const TWrittenBits* bits : {&never, &dropped}) {
        EXPECT_FALSE(bits->IsWritten(First));
        EXPECT_EQ(bits->Count(First, Last), 0u);
        EXPECT_EQ(bits->CountFF(First, Last, bytes.data()), 0u);
        EXPECT_TRUE(bits->Ranges(First, Last).empty());
    }
}

// First 0 and last 0xFFFFFFFF make a window of 2^32 bytes, which 32 bits cannot count: no bits.
TEST(WrittenBitsState, WindowOfTheWholeAddressRangeHasNoBits) {
    TWrittenBits bits(0, 0xFFFFFFFF);
    bits.Clear();
    bits.Mark(0, 0x10);
    EXPECT_FALSE(bits.IsWritten(0));
    EXPECT_TRUE(bits.Ranges(0, 0xFFFFFFFF).empty());
}

TEST(WrittenBitsState, WindowEndingAtTheTopOfTheAddressRange) {
    TWrittenBits bits(0xFFFFFF00, 0xFFFFFFFF);
    bits.Clear();
    // The end is where 32 bits run out: 0xFFFFFFF0 + 0x10 is 0, so a comparison with the address
    // behind the run or the window would fail here.
    bits.Mark(0xFFFFFFF0, 0x10);
    EXPECT_EQ(bits.Ranges(0, 0xFFFFFFFF), (std::vector<TAddressRange>{{0xFFFFFFF0, 0xFFFFFFFF}}));
    EXPECT_EQ(bits.Count(0xFFFFFFFF, 0xFFFFFFFF), 1u);
    EXPECT_TRUE(bits.IsWritten(0xFFFFFFFF));
}

} // namespace
