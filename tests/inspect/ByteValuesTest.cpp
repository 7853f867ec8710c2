/*
 * Builds a small image from one data record and checks how the bytes at an address read as
 * numbers, text and floats, and how a range of bytes is counted and summed up. SetUp sends the
 * record through the same reader that loads user software, so unwritten bytes have the value that
 * reader leaves in the image. The tests then ask for single addresses or ranges, above all where
 * written bytes or the window end.
 */
#include "ByteValues.h"
#include "Checksum.h"
#include "ChecksumSpec.h"
#include "CompilerOutput.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// 0x20000: 00 00 80 3F FE FF 7F 80 41, nothing written after it.
class ByteValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TMemoryStream stream;
        stream.Assign(
            CompilerOutput::File({{0x20000, {0x00, 0x00, 0x80, 0x3F, 0xFE, 0xFF, 0x7F, 0x80, 0x41}}}));
        ASSERT_TRUE(ReadUserSoftware(Image, stream).Result);
    }
    // The last valid address is 0x7FFFF; the tests at the upper edge depend on it.
    THexFileData Image{0, 0x7FFFF, 0};
};

// The expected readings at one address. Le takes the byte at the lowest address as the least
// significant, Be as the most significant: 80 3F at 0x20002 gives 0x3F80 and 0x803F.
struct TExpected {
    std::uint32_t Address;
    std::uint8_t U8;
    std::int8_t S8;
    std::uint16_t U16Le, U16Be;
    std::int16_t S16Le, S16Be;
    std::uint32_t U32Le, U32Be;
    std::int32_t S32Le, S32Be;
    const char* Binary;
    char16_t Character;
    bool Written;
};

TEST_F(ByteValuesTest, EveryWidthInBothByteOrders) {
    // Signed values are the same bits in two's complement: 0x803F is 32831, and less 65536 that is
    // -32705.
    const TExpected cases[] = {
        {0x20000, 0x00, 0, 0x0000, 0x0000, 0, 0, 0x3F800000, 0x0000803F, 1065353216, 32831, "0000 0000",
         u'\u2400', true},
        {0x20002, 0x80, -128, 0x3F80, 0x803F, 16256, -32705, 0xFFFE3F80, 0x803FFEFF, -114816, -2143289601,
         "1000 0000", u'\u20AC', true},
        {0x20005, 0xFF, -1, 0x7FFF, 0xFF7F, 32767, -129, 0x41807FFF, 0xFF7F8041, 1098940415, -8421311,
         "1111 1111", u'\u00FF', true},
        // The last written byte, then three that no record wrote (0xFF).
        {0x20008, 0x41, 65, 0xFF41, 0x41FF, -191, 16895, 0xFFFFFF41, 0x41FFFFFF, -191, 1107296255,
         "0100 0001", u'A', true},
        {0x20009, 0xFF, -1, 0xFFFF, 0xFFFF, -1, -1, 0xFFFFFFFF, 0xFFFFFFFF, -1, -1, "1111 1111", u'\u00FF',
         false},
    };
    for (const TExpected& e : cases) {
        SCOPED_TRACE(e.Address);
        const std::optional<TByteValues> v = TByteValues::At(Image, e.Address);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Address, e.Address);
        EXPECT_EQ(v->U8, e.U8);
        EXPECT_EQ(v->S8, e.S8);
        EXPECT_EQ(v->U16Le, e.U16Le);
        EXPECT_EQ(v->U16Be, e.U16Be);
        EXPECT_EQ(v->S16Le, e.S16Le);
        EXPECT_EQ(v->S16Be, e.S16Be);
        EXPECT_EQ(v->U32Le, e.U32Le);
        EXPECT_EQ(v->U32Be, e.U32Be);
        EXPECT_EQ(v->S32Le, e.S32Le);
        EXPECT_EQ(v->S32Be, e.S32Be);
        EXPECT_EQ(v->Binary, e.Binary);
        EXPECT_EQ(v->Character, e.Character);
        EXPECT_EQ(v->Written, e.Written);
    }
}

TEST_F(ByteValuesTest, FloatTakesTheFourBytesInEachOrder) {
    const std::optional<TByteValues> one = TByteValues::At(Image, 0x20000);
    ASSERT_TRUE(one);
    // 00 00 80 3F is 0x3F800000 with the low byte first, exactly 1.0f, so plain equality will do.
    // The other order, 0x0000803F, is a denormal: 32831 times 2^-149.
    EXPECT_EQ(one->FloatLe, 1.0f);
    EXPECT_FLOAT_EQ(*one->FloatBe, 4.600603e-41f);
    const std::optional<TByteValues> sixteen = TByteValues::At(Image, 0x20005);
    ASSERT_TRUE(sixteen);
    // FF 7F 80 41 is 0x41807FFF, one step below 0x41808000, which is 16.0625; a step at this size
    // is 2^-19.
    EXPECT_FLOAT_EQ(*sixteen->FloatLe, 16.0625f - 0.0000019073486f);
    EXPECT_FLOAT_EQ(*sixteen->FloatBe, -3.3961907e+38f);
}

// A number that would reach past the window has no value; an address outside it has none at all.
TEST_F(ByteValuesTest, NumbersEndAtTheWindow) {
    // Two bytes are left here, enough for 16 bits; four would reach 0x80001.
    const std::optional<TByteValues> twoLeft = TByteValues::At(Image, 0x7FFFE);
    ASSERT_TRUE(twoLeft);
    EXPECT_EQ(twoLeft->U16Le, 0xFFFF);
    EXPECT_FALSE(twoLeft->U32Le);
    EXPECT_FALSE(twoLeft->S32Be);
    EXPECT_FALSE(twoLeft->FloatLe);
    const std::optional<TByteValues> last = TByteValues::At(Image, 0x7FFFF);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->U8, 0xFF);
    EXPECT_FALSE(last->U16Le);
    EXPECT_FALSE(last->S16Be);
    EXPECT_FALSE(TByteValues::At(Image, 0x80000));
}

TEST_F(ByteValuesTest, SelectionGivesCountAndCrc32OverTheImageBytes) {
    const TChecksumSpec& crc = TChecksumSpec::Crc32();
    // Both ends belong to the selection: nine bytes, of which seven were written and two read as
    // 0xFF and still enter the CRC.
    const TByteValues::TSelection s = TByteValues::Selected(Image, 0x20002, 0x2000A);
    EXPECT_EQ(s.Count, 9u);
    EXPECT_EQ(s.Crc32, TChecksum::Of(crc, std::string("\x80\x3F\xFE\xFF\x7F\x80\x41\xFF\xFF", 9)));
    // An end past the window is cut back to 0x7FFFF; a selection that starts beyond it counts
    // nothing.
    const TByteValues::TSelection clipped = TByteValues::Selected(Image, 0x7FFFE, 0x80005);
    EXPECT_EQ(clipped.Count, 2u);
    EXPECT_EQ(clipped.Crc32, TChecksum::Of(crc, "\xFF\xFF"));
    EXPECT_EQ(TByteValues::Selected(Image, 0x80000, 0x80001).Count, 0u);
}

} // namespace
