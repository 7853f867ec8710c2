/*
 * Checks the image export by building a small image from generated compiler output, exporting
 * address ranges of it and judging the text. Short cases are compared character by character,
 * checksums included; larger random ones are read back with TRecordReader and compared with the
 * bytes taken straight from the image. The fixture's Build must come before Export or Expected,
 * since both look at the Image it fills. The last two tests need no image: they check the texts a
 * user may give for fill byte, format and array name.
 */
#include "CompilerOutput.h"
#include "ImageExport.h"
#include "RecordReader.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

class ImageExport : public ::testing::Test {
protected:
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, and
    // the calling test goes on.
    void Build(const std::vector<CompilerOutput::TPatch>& patches) {
        TMemoryStream stream;
        stream.Assign(CompilerOutput::File(patches));
        ASSERT_TRUE(ReadUserSoftware(Image, stream).Result);
    }
    // Without a fill the record formats leave unwritten bytes out, while the binary and C array
    // formats put 0xFF. The array name is not passed and keeps its default.
    std::string Export(TExportFormat format, const std::vector<TAddressRange>& ranges,
                       std::optional<std::uint8_t> fill = {}, unsigned recordBytes = 16) const {
        return TImageExport::Text(Image, ranges, {format, fill, recordBytes});
    }
    // What the image holds in the ranges, written bytes only, or every byte with unwritten ones as the fill.
    std::map<std::uint32_t, std::uint8_t> Expected(const std::vector<TAddressRange>& ranges,
                                                   std::optional<std::uint8_t> fill = {}) const {
        // The map orders by address and holds each address once, so neither the order of the
        // ranges nor an overlap affects the comparison.
        std::map<std::uint32_t, std::uint8_t> bytes;
        for (const TAddressRange& r : ranges) {
            // The counter is 64 bits wide so that it can pass r.Last even at 0xFFFFFFFF, where a
            // 32-bit one would wrap to 0 and never end the loop.
            for (std::uint64_t a = r.First; a <= r.Last; ++a) {
                const auto address = static_cast<std::uint32_t>(a);
                if (Image.IsWritten(address))
                    bytes[address] = Image.GetByte(address);
                else if (fill)
                    bytes[address] = *fill;
            }
        }
        return bytes;
    }
    static std::map<std::uint32_t, std::uint8_t> ReadBack(const std::string& text) {
        TRecordReader reader;
        EXPECT_TRUE(reader.Read(text)) << reader.Error();
        return reader.Bytes();
    }

    THexFileData Image{0, 0x7FFFF, 0};
};

TEST_F(ImageExport, IntelHexHoldsWrittenBytesWithLinearAddressRecordsAndNoPadding) {
    Build({{0x1FFFE, {0x11, 0x22, 0x33, 0x44}}, {0x50000, {0xAA}}});
    const std::string text = Export(TExportFormat::IntelHex, {{0, 0x7FFFF}});
    // The four bytes from 0x1FFFE cross 0x20000, so they are split into two records with a new
    // upper address between them. An Intel HEX checksum is the two's complement of the byte sum:
    // in the first record 02+00+00+04+00+01 is 07, which gives F9.
    EXPECT_EQ(text, ":020000040001F9\r\n"
                    ":02FFFE001122CE\r\n"
                    ":020000040002F8\r\n"
                    ":02000000334487\r\n"
                    ":020000040005F5\r\n"
                    ":01000000AA55\r\n"
                    ":00000001FF\r\n");
}

TEST_F(ImageExport, EveryRecordFormatReadsBackToTheSameBytes) {
    std::mt19937 random(3);
    std::vector<std::uint8_t> bytes(3000);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(random());
    // The 3000 random bytes end at 0x30AB7 and so cross a 64 KiB boundary. The sixteen 0xFF bytes
    // are written ones and must be exported, although unwritten bytes read as 0xFF too.
    Build({{0x2FF00, bytes}, {0x40000, {1, 2, 3}}, {0x7FFF0, CompilerOutput::Bytes(16, 0xFF)}});
    // The sets cover the whole image, a range across the boundary beside a single byte, and ranges
    // given in descending order.
    const std::vector<std::vector<TAddressRange>> rangeSets{
        {{0, 0x7FFFF}}, {{0x2FFF0, 0x3000F}, {0x40001, 0x40001}}, {{0x7FFF8, 0x7FFFF}, {0x2FF00, 0x2FF00}}};
    for (const auto& ranges : rangeSets) {
        for (const TExportFormat format : {TExportFormat::IntelHex, TExportFormat::SRecord}) {
            for (const unsigned recordBytes : {16u, 32u}) {
                SCOPED_TRACE(static_cast<int>(format) * 100 + recordBytes);
                EXPECT_EQ(ReadBack(Export(format, ranges, {}, recordBytes)), Expected(ranges));
                // A fill of 0x00 differs from the 0xFF that unwritten bytes hold in the image, so
                // a fill that was ignored would show.
                EXPECT_EQ(ReadBack(Export(format, ranges, 0x00, recordBytes)), Expected(ranges, 0x00))
                    << "with a fill every byte asked is held, unwritten ones as the fill";
            }
        }
    }
}

TEST_F(ImageExport, IntelHexRecordsKeepTheirSizeAndEndAtEach64KiBBoundary) {
    Build({{0x2FFF0, CompilerOutput::Bytes(0x40, 0x5A)}});
    const std::string text = Export(TExportFormat::IntelHex, {{0x2FFF0, 0x3002F}}, {}, 32);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    // An assertion that ends the test, because the lines are indexed up to 5 below. The 64 bytes
    // make three data records: 16 up to 0x2FFFF, then 32 and 16 from 0x30000.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], ":020000040002F8");
    EXPECT_EQ(lines[1].substr(0, 9), ":10FFF000"); // 16 bytes up to the boundary
    EXPECT_EQ(lines[2], ":020000040003F7");
    EXPECT_EQ(lines[3].substr(0, 9), ":20000000");
    EXPECT_EQ(lines[4].substr(0, 9), ":10002000");
    EXPECT_EQ(lines[5], ":00000001FF");
}

// Data at 0x1000 fits the 16-bit address of S1, which ends with S9; data at 0x20000 needs the 24
// bits of S2 for both records, ending with S8. S5 counts the data records. The checksum is the
// one's complement of the byte sum: 05+10+00+01+02 is 18, which gives E7.
TEST_F(ImageExport, SRecordsUseOneTypeByTheHighestAddressWithTheMatchingEnd) {
    Build({{0x1000, {0x01, 0x02}}, {0x20000, {0x03}}});
    EXPECT_EQ(Export(TExportFormat::SRecord, {{0x1000, 0x1001}}), "S00F000055736572536F66747761726506\r\n"
                                                                  "S10510000102E7\r\n"
                                                                  "S5030001FB\r\n"
                                                                  "S9030000FC\r\n");
    const std::string both = Export(TExportFormat::SRecord, {{0, 0x7FFFF}});
    EXPECT_NE(both.find("S206001000010"), std::string::npos) << both;
    EXPECT_NE(both.find("S2050200000"), std::string::npos) << both;
    // Hex digits contain no S, so a match could only be the start of a record.
    EXPECT_EQ(both.find("S1"), std::string::npos) << "no S1 beside S2";
    EXPECT_TRUE(both.ends_with("S5030002FA\r\nS804000000FB\r\n")) << both;
}

TEST_F(ImageExport, BinaryAndCArrayCoverTheSpanWithTheFillByte) {
    Build({{0x20000, {0x10, 0x20}}, {0x20004, {0x30}}});
    // Given in descending order, yet the output runs from the lowest address to the highest:
    // 0x20000 to 0x20004 is five bytes, with the gap at 0x20002 and 0x20003 filled.
    const std::vector<TAddressRange> ranges{{0x20004, 0x20004}, {0x20000, 0x20001}};
    EXPECT_EQ(Export(TExportFormat::Binary, ranges), std::string("\x10\x20\xFF\xFF\x30", 5));
    // The length is given to std::string because the zero bytes would otherwise end the literal
    // early.
    EXPECT_EQ(Export(TExportFormat::Binary, {{0x20000, 0x20005}}, 0x00),
              std::string("\x10\x20\0\0\x30\0", 6));
    EXPECT_EQ(Export(TExportFormat::CArray, ranges),
              "/* 020000-020001, 020004-020004 of the image; bytes that no record wrote and bytes between "
              "the ranges are 0xFF */\n"
              "extern const unsigned long x19_image_start;\n"
              "const unsigned long x19_image_start = 0x020000UL;\n"
              "extern const unsigned long x19_image_length;\n"
              "const unsigned long x19_image_length = 5UL;\n"
              "extern const unsigned char x19_image[5];\n"
              "const unsigned char x19_image[5] = {\n"
              "    0x10, 0x20, 0xFF, 0xFF, 0x30\n"
              "};\n");
}

TEST_F(ImageExport, CArrayTakesTheNameGiven) {
    Build({{0x20000, {0x10}}});
    TExportOptions options;
    options.Format = TExportFormat::CArray;
    options.ArrayName = "panel_2";
    const std::string text = TImageExport::Text(Image, {{0x20000, 0x20000}}, options);
    EXPECT_NE(text.find("\nextern const unsigned long panel_2_start;\n"
                        "const unsigned long panel_2_start = 0x020000UL;\n"
                        "extern const unsigned long panel_2_length;\n"
                        "const unsigned long panel_2_length = 1UL;\n"
                        "extern const unsigned char panel_2[1];\n"
                        "const unsigned char panel_2[1] = {\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("x19_image"), std::string::npos);
}

// x19list's --fill and the window's export dialog take the same text.
TEST(ImageExportNames, AFillByteIsOneOrTwoHexDigits) {
    const std::pair<const char*, int> fills[] = {{"FF", 0xFF}, {"0", 0},   {"0xa5", 0xA5}, {"0X7", 7},
                                                 {"0x", -1},   {"", -1},   {"100", -1},    {"+5", -1},
                                                 {"-1", -1},   {"5 ", -1}, {"0x0x1", -1},  {"g", -1}};
    for (const auto& [text, value] : fills) {
        // A value that no case yields: after a refusal it must still be there, so ParseFill may
        // write its result only on success.
        std::uint8_t fill = 0x55;
        EXPECT_EQ(TImageExport::ParseFill(text, fill), value >= 0) << text;
        EXPECT_EQ(fill, value >= 0 ? value : 0x55) << text;
    }
}

TEST(ImageExportNames, FormatsInAnyCaseAndArrayNamesThatCTakes) {
    const std::pair<const char*, bool> formats[] = {{"IHEX", true}, {"Srec", true}, {"CArray", true},
                                                    {"BIN", true},  {"hex", false}, {"ihex ", false}};
    for (const auto& [name, known] : formats) {
        TExportFormat format{};
        EXPECT_EQ(TImageExport::ParseFormat(name, format), known) << name;
    }
    // The length limit leaves room for the suffixes: 56 characters and "_length" make 63. C++
    // keywords such as class are refused as well as those of C, and so are letters outside ASCII.
    const std::pair<std::string, bool> names[] = {{"x19_image", true},
                                                  {"_panel2", true},
                                                  {"Panel_Heizung_2", true},
                                                  {"2panel", false},
                                                  {"panel-2", false},
                                                  {"", false},
                                                  {"const", false},
                                                  {"class", false},
                                                  {std::string(56, 'a'), true},
                                                  {std::string(57, 'a'), false},
                                                  {"pan\xE9l", false}};
    for (const auto& [name, usable] : names) {
        std::string reason;
        EXPECT_EQ(TImageExport::CheckArrayName(name, reason), usable) << name;
        EXPECT_EQ(reason.empty(), usable) << name;
    }
}

} // namespace
