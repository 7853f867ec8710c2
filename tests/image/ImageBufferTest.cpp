/*
 * Checks the address window of the image: how its bounds and size are worked out, what an erased
 * byte reads as, and what a read outside it does. Such a read shows one report, which
 * TReportRecorder collects, and then raises E_ErrorStr. The layout of the report text and the
 * failure of an oversized page allocation are tested as well.
 */
#include "HexFileData.h"
#include "PageAllocator.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

namespace {

// The report's tail after its message: Name, Info, empty line, File, Line.
bool IsReportTail(const std::string& tail) {
    const std::string fixed =
        "THexFileData::Name: ''\nTHexFileData::Info: ''\n\nFile: image/HexFileData.cpp\nLine: ";
    // The two extra characters are at least one digit and the closing line feed, so number below
    // is not empty and number[0] exists.
    if (tail.compare(0, fixed.size(), fixed) != 0 || tail.size() < fixed.size() + 2 || tail.back() != '\n')
        return false;
    const std::string number = tail.substr(fixed.size(), tail.size() - fixed.size() - 1);
    // The source line only has to be a plain number without a leading zero, so edits that move the
    // reporting code do not break the tests.
    return number[0] != '0' && number.find_first_not_of("0123456789") == std::string::npos;
}

TEST(ImageBuffer, FreshImageIsErasedAcrossTheWholeWindow) {
    THexFileData image(0, 0x7FFFF, 0);
    EXPECT_EQ(image.BufferSize(), 0x80000u);
    for (std::uint32_t a : {0u, 1u, 0x20000u, 0x7FFFEu, 0x7FFFFu})
        EXPECT_EQ(image.GetByte(a), 0xFF) << a;
}

TEST(ImageBuffer, ReadPastTheWindowShowsGetPointerReportAndRaises) {
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    try {
        image.GetByte(0x80000);
        FAIL() << "no exception";
    } catch (const E_ErrorStr& e) {
        ASSERT_EQ(rec.Shown.size(), 1u);
        EXPECT_EQ(rec.Shown[0].Caption, "THexFileData::GetPointer()-Error");
        EXPECT_EQ(e.GetText(), rec.Shown[0].Text);
        const std::string head =
            "* dwAddr > dwAddrEnd *\n\ndwAddr \t\t= 0x00080000\ndwAddrStart \t= 0x00000000\n"
            "dwAddrEnd \t= 0x0007FFFF\n\n";
        EXPECT_EQ(e.GetText().substr(0, head.size()), head);
        EXPECT_TRUE(IsReportTail(e.GetText().substr(head.size()))) << e.GetText();
    }
}

TEST(ImageBuffer, OffsetMovesTheWindow) {
    // The offset is added to both bounds: 0 + 0x1000 and 0xFF + 0x1000 give 0x1000 to 0x10FF,
    // which is 0x100 bytes.
    THexFileData image(0, 0xFF, 0x1000);
    EXPECT_EQ(image.AddrStart(), 0x1000u);
    EXPECT_EQ(image.AddrEnd(), 0x10FFu);
    EXPECT_EQ(image.BufferSize(), 0x100u);
    EXPECT_EQ(image.GetByte(0x1000), 0xFF);
    TReportRecorder rec;
    EXPECT_THROW(image.GetByte(0xFFF), E_ErrorStr);
    ASSERT_EQ(rec.Shown.size(), 1u);
    EXPECT_EQ(rec.FirstLine(), "* dwAddr < dwAddrStart *");
}

TEST(ImageBuffer, EmptyWindowReportsUntilABuildDropsTheArray) {
    // A start one above the end gives a size of end - start + 1 = 0.
    THexFileData image(1, 0, 0);
    EXPECT_EQ(image.BufferSize(), 0u);
    TReportRecorder rec;
    EXPECT_THROW(image.GetByte(0), E_ErrorStr);
    ASSERT_EQ(rec.Shown.size(), 1u);
    EXPECT_EQ(rec.FirstLine(), "* cbBufferSize == NULL *");

    TMemoryStream stream;
    stream.Assign(":02000000AABB98\n");
    EXPECT_TRUE(image.Read(stream, ""));
    // After the build, reads give 0xFF at whatever address is tried here and add no report. Even
    // address 0, for which the record carried 0xAA, reads as erased.
    EXPECT_EQ(image.GetByte(0), 0xFF);
    EXPECT_EQ(image.GetByte(12345), 0xFF);
    EXPECT_EQ(rec.Shown.size(), 1u);
}

TEST(ImageBuffer, ReportTextLayout) {
    const std::string text = TErrorReport::Compose("Convert-Error", "", "", "image/HexFileData.cpp", 42);
    EXPECT_EQ(text,
              "Convert-Error\nTHexFileData::Name: ''\nTHexFileData::Info: ''\n\nFile: image/HexFileData.cpp\n"
              "Line: 42\n");
}

TEST(ImageBuffer, PagesThatCannotBeHadRaiseBadAlloc) {
    // 2^62 bytes is more than a process can map, so the request fails without using up memory.
    EXPECT_THROW(MakePageArray<std::uint8_t>(std::size_t{1} << 62), std::bad_alloc);
}

} // namespace
