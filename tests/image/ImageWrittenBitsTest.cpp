/*
 * Checks the record of which image bytes a build has stored, kept apart from their values so that
 * a stored 0xFF differs from an erased one. Each test builds an image from text through Build,
 * then compares IsWritten, CountWritten, CountWrittenFF and WrittenRanges with known addresses or
 * with a slow count byte by byte. Windows with an offset, ranges outside the window, failed builds
 * and images that keep no such record are covered too.
 */
#include "CompilerOutput.h"
#include "HexFileData.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CompilerOutput::Bytes;
using CompilerOutput::TPatch;

// Runs one complete build into the given image and returns its result with the reports shown.
// Calling it again on the same image starts a new build.
TBuilt Build(THexFileData& image, const std::string& text) {
    TMemoryStream stream;
    stream.Assign(text);
    return ReadUserSoftware(image, stream);
}

// What the bit-wise readers must agree with: one IsWritten call per byte.
struct TByteCount {
    std::uint32_t Written = 0;
    std::uint32_t WrittenFF = 0;
};
TByteCount CountByteByByte(THexFileData& image, std::uint32_t first, std::uint32_t last) {
    TByteCount count;
    // The counter is 64 bits wide because a 32-bit one would wrap to 0 after 0xFFFFFFFF and never
    // pass such a last address.
    for (std::uint64_t a = first; a <= last; ++a) {
        if (image.IsWritten(static_cast<std::uint32_t>(a))) {
            ++count.Written;
            count.WrittenFF += image.GetByte(static_cast<std::uint32_t>(a)) == 0xFF ? 1 : 0;
        }
    }
    return count;
}

TEST(WrittenBits, PlainAndRecordByRecordPathsMarkExactlyTheStoredBytes) {
    THexFileData image(0, 0x7FFFF, 0);
    // The second record has a CR inside the line: the plain path leaves it to the record-by-record parse.
    std::string broken = CompilerOutput::Records({{0x20040, {0xFF, 0x00, 0xFF}}});
    // The search from index 1 skips a colon at index 0. The CR goes in five characters after the
    // colon found, behind the two length digits and the first two address digits.
    broken.insert(broken.begin() + static_cast<std::ptrdiff_t>(broken.find(":", 1) + 5), '\r');
    const std::string text = "<UserSoftware>\r\n" + CompilerOutput::Records({{0x2003E, {0x11, 0xFF}}}) +
                             broken + "S1060100FF0102F6\r\n" + CompilerOutput::EndRecord();
    const TBuilt built = Build(image, text);
    ASSERT_TRUE(built.Result);
    ASSERT_TRUE(built.Shown.empty());
    EXPECT_EQ(image.GetByte(0x20041), 0x00);
    // The bytes from the two Intel records touch at 0x2003F and 0x20040, so they form one range
    // although they took different paths. The S1 range comes first because ranges are in address
    // order, not in order of arrival.
    EXPECT_EQ(image.WrittenRanges(), (std::vector<TAddressRange>{{0x0100, 0x0102}, {0x2003E, 0x20042}}));
    for (std::uint32_t a : {0x00FFu, 0x0103u, 0x2003Du, 0x20043u, 0x7FFFFu})
        EXPECT_FALSE(image.IsWritten(a)) << std::hex << a;
    // This byte was stored as 0xFF, so its value alone could not tell it from an erased one.
    EXPECT_TRUE(image.IsWritten(0x20040));
    EXPECT_EQ(image.CountWritten(0, 0x7FFFF), 8u);
    EXPECT_EQ(image.CountWrittenFF(0, 0x7FFFF), 4u); // 0x2003F, 0x20040, 0x20042, 0x0100
}

TEST(WrittenBits, CountsAgreeWithByteByByteAcrossWordEdges) {
    THexFileData image(0, 0x7FFFF, 0);
    std::vector<std::uint8_t> mixed;
    for (int i = 0; i < 200; ++i)
        mixed.push_back(i % 3 == 0 ? 0xFF : static_cast<std::uint8_t>(i));
    ASSERT_TRUE(Build(image, CompilerOutput::File(
                                 {{0x2003F, mixed}, {0x20200, Bytes(128, 0xFF)}, {0x7FFF0, Bytes(16, 0xFF)}}))
                    .Result);
    // The ranges start and end on, just before and just after multiples of 64, lie within one
    // block or span several, and run past the window. The 200 mixed bytes from 0x2003F end at
    // 0x20106.
    const std::vector<TAddressRange> ranges{{0, 0x7FFFF},         {0x20000, 0x2003F}, {0x2003F, 0x2003F},
                                            {0x20040, 0x2007F},   {0x20041, 0x20106}, {0x20100, 0x2027F},
                                            {0x201FF, 0x20200},   {0x7FFF8, 0x7FFFF}, {0x7FFFF, 0xFFFFFFFF},
                                            {0x80000, 0xFFFFFFFF}};
    for (const TAddressRange& r : ranges) {
        // Clamping spares the slow count billions of addresses beyond the window. For the range
        // from 0x80000 the clamped end lies below the start, so the loop does not run and 0 is
        // expected.
        const TByteCount expected = CountByteByByte(image, r.First, std::min<std::uint32_t>(r.Last, 0x7FFFF));
        EXPECT_EQ(image.CountWritten(r.First, r.Last), expected.Written)
            << std::hex << r.First << "-" << r.Last;
        EXPECT_EQ(image.CountWrittenFF(r.First, r.Last), expected.WrittenFF)
            << std::hex << r.First << "-" << r.Last;
    }
    EXPECT_EQ(image.WrittenRanges(),
              (std::vector<TAddressRange>{{0x2003F, 0x20106}, {0x20200, 0x2027F}, {0x7FFF0, 0x7FFFF}}));
    // Ranges are cut to the addresses asked for: 0x2003F-0x20106 starts at 0x20100 here, and
    // 0x20200-0x2027F ends at 0x20210.
    EXPECT_EQ(image.WrittenRanges(0x20100, 0x20210),
              (std::vector<TAddressRange>{{0x20100, 0x20106}, {0x20200, 0x20210}}));
    EXPECT_TRUE(image.WrittenRanges(0x20107, 0x201FF).empty());
    EXPECT_TRUE(image.WrittenRanges(0x80000, 0x80010).empty()); // beyond the window
    EXPECT_EQ(image.CountWritten(0x20010, 0x20000), 0u);        // reversed
}

TEST(WrittenBits, EachBuildStartsAfreshAndAFailedBuildKeepsWhatCameBefore) {
    THexFileData image(0, 0x7FFFF, 0);
    ASSERT_TRUE(Build(image, CompilerOutput::File({{0x30000, Bytes(32, 0x01)}})).Result);
    std::string text = "<UserSoftware>\r\n" + CompilerOutput::Records({{0x40000, {0x41, 0x42}}});
    text += ":0100000041BE\r\n"; // standard checksum: refused
    text += CompilerOutput::Records({{0x40010, {0x43}}});
    const TBuilt built = Build(image, text);
    EXPECT_FALSE(built.Result);
    EXPECT_EQ(built.Shown.size(), 1u);
    // Nothing of the first build at 0x30000 is left. The second keeps the two bytes stored before
    // the refused record, and the valid record at 0x40010 after it is not reached.
    EXPECT_EQ(image.WrittenRanges(), (std::vector<TAddressRange>{{0x40000, 0x40001}}));
}

TEST(WrittenBits, WindowWithOffsetAndOutsideAddresses) {
    THexFileData image(0, 0xFF, 0x1000);
    ASSERT_TRUE(
        Build(image, "<UserSoftware>\r\n" + CompilerOutput::Records({{0x10FE, {0x01, 0xFF}}})).Result);
    EXPECT_EQ(image.WrittenRanges(), (std::vector<TAddressRange>{{0x10FE, 0x10FF}}));
    EXPECT_FALSE(image.IsWritten(0xFFF));
    EXPECT_FALSE(image.IsWritten(0x1100));
    EXPECT_EQ(image.CountWritten(0, 0xFFFFFFFF), 2u);
    // Only 0x10FF, the last address of the window, lies in both the window and this range, and it
    // holds the stored 0xFF.
    EXPECT_EQ(image.CountWrittenFF(0x10FF, 0x2000), 1u);
    EXPECT_EQ(image.CountWritten(0, 0xFFF), 0u);
}

// The benchmark's image, which measures what the bits cost.
class TImageWithoutWrittenBits : public THexFileData {
public:
    // Switched off in the constructor, so the setting is in place before the first build.
    TImageWithoutWrittenBits() : THexFileData(0, 0x7FFFF, 0) { KeepWrittenBits(false); }
};

TEST(WrittenBits, BuildWithoutTheBitsReadsEveryByteAsUnwritten) {
    TImageWithoutWrittenBits image;
    ASSERT_TRUE(Build(image, CompilerOutput::File({{0x20000, {0x12}}})).Result);
    EXPECT_EQ(image.GetByte(0x20000), 0x12);
    // The byte is stored as usual, but without the bits the queries cannot know it and answer as
    // for an image never written.
    EXPECT_FALSE(image.IsWritten(0x20000));
    EXPECT_TRUE(image.WrittenRanges().empty());
}

} // namespace
