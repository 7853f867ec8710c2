#include "HexFileData.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct TS1Case {
    const char* Line;
    bool Ok;
    std::uint32_t Addr;
    std::vector<std::uint8_t> Data;
    const char* Caption; // of the one report, when refused
    std::string Message;
};

class S1Record : public testing::TestWithParam<TS1Case> {};

TEST_P(S1Record, ParsesOrReportsOnce) {
    const TS1Case& c = GetParam();
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    // The value 99 is no expected address or count in the table, so an output that the parser
    // leaves unset shows up.
    std::uint32_t addr = 99, count = 99;
    std::uint8_t buffer[256];
    const bool ok = image.AuswertungS1(c.Line, addr, count, buffer);
    ASSERT_EQ(ok, c.Ok);
    if (ok) {
        EXPECT_TRUE(rec.Shown.empty());
        EXPECT_EQ(addr, c.Addr);
        // Must stop the test on a mismatch, because the next line reads count bytes from the
        // buffer.
        ASSERT_EQ(count, c.Data.size());
        EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + count), c.Data);
    } else {
        ASSERT_EQ(rec.Shown.size(), 1u);
        EXPECT_EQ(rec.Shown[0].Caption, std::string(c.Caption) + "-Error");
        EXPECT_EQ(rec.FirstLine(), c.Message);
    }
}

// Builds the longest S1 line. The count byte 0xFF covers 2 address bytes, 252 data bytes and 1
// checksum byte. The sum starts with the count and the two address bytes, and the checksum is the
// complement of its low byte: 765 + 252 * 90 = 23445 = 0x5B95, so 0xFF - 0x95 gives 6A.
std::string MaxS1() {
    std::string line = "S1FFFFFF";
    unsigned sum = 0xFF + 0xFF + 0xFF;
    for (int i = 0; i < 252; ++i) {
        line += "5A";
        sum += 0x5A;
    }
    char cs[3];
    std::snprintf(cs, sizeof cs, "%02X", (0xFF - sum) & 0xFF);
    return line + cs;
}
// The case table keeps a bare pointer into this string, so it must live as long as the tests run.
const std::string kMaxS1 = MaxS1();

// In the first case 05 + 00 + 00 + AA + BB = 0x16A, and the complement of 6A is 95. A count of 3
// leaves room for address and checksum but no data and is refused as too short. So is a line whose
// length does not match its count, even if it is too long by one blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, S1Record,
    testing::Values(TS1Case{"S1050000AABB95", true, 0, {0xAA, 0xBB}, "", ""},
                    TS1Case{"S1050000aabb95", true, 0, {0xAA, 0xBB}, "", ""},
                    TS1Case{"S1041234A90C", true, 0x1234, {0xA9}, "", ""},
                    TS1Case{kMaxS1.c_str(), true, 0xFFFF, std::vector<std::uint8_t>(252, 0x5A), "", ""},
                    TS1Case{"S1050000AABB96",
                            false,
                            0,
                            {},
                            "THexFileData::AuswertungS1()",
                            "Motorola-S1-Record ChkSum-Error 'S1050000AABB96'!"},
                    TS1Case{"S1030000FC",
                            false,
                            0,
                            {},
                            "THexFileData::AuswertungS1()",
                            "Motorola-S1-Record too short 'S1030000FC'!"},
                    TS1Case{"S1050000AABB95 ",
                            false,
                            0,
                            {},
                            "THexFileData::AuswertungS1()",
                            "Motorola-S1-Record too short 'S1050000AABB95 '!"},
                    TS1Case{"S1020000AABB95",
                            false,
                            0,
                            {},
                            "THexFileData::AuswertungS1()",
                            "Motorola-S1-Record too short 'S1020000AABB95'!"},
                    TS1Case{"S1G50000AABB95", false, 0, {}, "THexFileData::HexByte()", "Convert-Error"},
                    TS1Case{"S1050000AAGG95", false, 0, {}, "THexFileData::HexByte()", "Convert-Error"}));

TEST(S1Record, TheTwoLengthTestsAreTwoReportSites) {
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    std::uint32_t addr, count;
    std::uint8_t buffer[256];
    EXPECT_FALSE(image.AuswertungS1("S1030000FC", addr, count, buffer));
    EXPECT_FALSE(image.AuswertungS1("S1050000AABB95 ", addr, count, buffer));
    ASSERT_EQ(rec.Shown.size(), 2u);
    // Takes the text from the last "Line: " on, which is the source line of the report. Both
    // messages say "too short", so only this number tells which of the two tests refused the
    // record.
    auto lineOf = [](const std::string& t) { return t.substr(t.rfind("Line: ")); };
    EXPECT_NE(lineOf(rec.Shown[0].Text), lineOf(rec.Shown[1].Text));
}

struct TIntelCase {
    const char* Line;
    std::uint32_t SegmentIn;
    // 0 is a data record, 1 a segment record, 2 the end record and 3 a refused line with one
    // report.
    int Result;
    std::uint32_t Addr;
    std::uint32_t Count;
    std::uint32_t SegmentOut;
    const char* Caption;
    std::string Message;
};

class IntelRecord : public testing::TestWithParam<TIntelCase> {};

TEST_P(IntelRecord, ParsesOrReportsOnce) {
    const TIntelCase& c = GetParam();
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    std::uint32_t segment = c.SegmentIn, addr = 99, count = 99;
    std::uint8_t buffer[256];
    const int result = image.AuswertungIntelHex(c.Line, segment, addr, count, buffer);
    ASSERT_EQ(result, c.Result);
    // Checked for refused lines as well, since the segment is kept by the caller and can change
    // even when the record fails.
    EXPECT_EQ(segment, c.SegmentOut);
    if (result != 3) {
        EXPECT_TRUE(rec.Shown.empty());
        EXPECT_EQ(count, c.Count);
        // The address has a meaning for data records only, so it is not compared for segment and
        // end records.
        if (result == 0) {
            EXPECT_EQ(addr, c.Addr);
        }
    } else {
        ASSERT_EQ(rec.Shown.size(), 1u);
        EXPECT_EQ(rec.Shown[0].Caption, std::string(c.Caption) + "-Error");
        EXPECT_EQ(rec.FirstLine(), c.Message);
    }
}

constexpr const char* kIntel = "THexFileData::AuswertungIntelHex()";

// All bytes of a valid record, checksum included, add up to 0xFF in the low byte: 02 + AA + BB +
// 98 = 0x1FF. A segment value is shifted left by four bits, so 2000 becomes 0x20000, and is added
// to the address of later data records: 0xFFFF0 + 0xFFFF = 0x10FFEF. That address lies beyond the
// image's window and is still accepted, so parsing does not test the window.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntelRecord,
    testing::Values(
        TIntelCase{":02000000AABB98", 0, 0, 0, 2, 0, "", ""},
        TIntelCase{":02000000AABB98", 0x20000, 0, 0x20000, 2, 0x20000, "", ""},
        TIntelCase{":02000000aabb98", 0, 0, 0, 2, 0, "", ""},
        TIntelCase{":00000000FF", 0, 0, 0, 0, 0, "", ""}, TIntelCase{":00000001FE", 0, 2, 0, 0, 0, "", ""},
        TIntelCase{":020000022000DB", 0, 1, 0, 2, 0x20000, "", ""},
        TIntelCase{":02000002FFFFFD", 0, 1, 0, 2, 0xFFFF0, "", ""},
        TIntelCase{":01FFFF00AA56", 0xFFFF0, 0, 0x10FFEF, 1, 0xFFFF0, "", ""},
        // 99 makes the byte sum 0x00, as standard writers do: refused
        TIntelCase{":02000000AABB99", 0, 3, 0, 0, 0, kIntel, "checksumme-error ':02000000AABB99'!"},
        TIntelCase{":00000001FF", 0, 3, 0, 0, 0, kIntel, "checksumme-error ':00000001FF'!"},
        // the segment base changes before the checksum is tested
        TIntelCase{":020000022000DC", 0, 3, 0, 0, 0x20000, kIntel, "checksumme-error ':020000022000DC'!"},
        TIntelCase{":020000040002F7", 0, 3, 0, 0, 0, kIntel, "unknown code ':020000040002F7'!"},
        TIntelCase{":0400000300001000E8", 0, 3, 0, 0, 0, kIntel, "unknown code ':0400000300001000E8'!"},
        TIntelCase{":0400000500001000E6", 0, 3, 0, 0, 0, kIntel, "unknown code ':0400000500001000E6'!"},
        TIntelCase{":", 0, 3, 0, 0, 0, kIntel, "IntelHex-Record too short ':'!"},
        TIntelCase{":0000000FF", 0, 3, 0, 0, 0, kIntel, "IntelHex-Record too short ':0000000FF'!"},
        TIntelCase{":02000000AABB98 ", 0, 3, 0, 0, 0, kIntel,
                   "IntelHex-Record too short ':02000000AABB98 '!"},
        // a segment record too short for its value meets the end of the line: a convert error, nothing read
        // past it
        TIntelCase{":00000002FD", 0, 3, 0, 0, 0, "THexFileData::HexByte()", "Convert-Error"},
        TIntelCase{":Z0000000FF", 0, 3, 0, 0, 0, "THexFileData::HexByte()", "Convert-Error"}));

// The fast path for plain digits must give exactly what the C library's "%02x" gives.
TEST(HexDigits, HexByteAgreesWithTheLibraryConversionForEveryPair) {
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    // The first character starts at 1 so that the text is not empty, while the second includes 0,
    // which ends the text after one character.
    for (int a = 1; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            // The third digit tests where reading stops. "127" must give 0x12, but in " 57" the
            // skipped blank does not count towards the width of two, so the 7 belongs to the value
            // 0x57.
            const char text[] = {static_cast<char>(a), static_cast<char>(b), '7', '\0'};
            unsigned expected = 0;
            const bool converts = std::sscanf(text, "%02x", &expected) == 1;
            try {
                const std::uint8_t got = image.HexByte(text);
                ASSERT_TRUE(converts) << a << ' ' << b;
                // The mask matters for a minus sign, which sscanf accepts: "-5" converts to
                // 0xFFFFFFFB, of which the byte keeps 0xFB.
                ASSERT_EQ(got, expected & 0xFF) << a << ' ' << b;
            } catch (const E_ErrorStr&) {
                ASSERT_FALSE(converts) << a << ' ' << b;
            }
        }
    }
}

TEST(HexDigits, HexWordAgreesWithTheLibraryConversion) {
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    // Trying every group of four from all characters would take too long, so this set has the
    // digits at the edges of their ranges, a letter just past F, the x of a prefix, signs and
    // blanks.
    const std::string alphabet = "09AFafGx+- \t";
    for (char a : alphabet)
        for (char b : alphabet)
            for (char c : alphabet)
                for (char d : alphabet) {
                    const char text[] = {a, b, c, d, '1', '\0'};
                    unsigned expected = 0;
                    const bool converts = std::sscanf(text, "%04x", &expected) == 1;
                    try {
                        const std::uint16_t got = image.HexWord(text);
                        ASSERT_TRUE(converts) << text;
                        ASSERT_EQ(got, expected & 0xFFFF) << text;
                    } catch (const E_ErrorStr&) {
                        ASSERT_FALSE(converts) << text;
                        // The recorder gathers the reports of all failed groups, so the one for
                        // this group is the last.
                        ASSERT_EQ(rec.Shown.back().Caption, "THexFileData::HexWord()-Error");
                    }
                }
}

// Conversion stops at the first character that is no digit and keeps the value so far, so "12G4"
// gives 0x12, not 0x1204. It fails only if no digit was read at all, as with the GG in the S1
// cases above.
TEST(HexDigits, EarlyEndGivesTheDigitsBefore) {
    THexFileData image(0, 0x7FFFF, 0);
    EXPECT_EQ(image.HexByte("7G"), 0x07);
    EXPECT_EQ(image.HexWord("12G4"), 0x12);
    EXPECT_EQ(image.HexByte(" 5A"), 0x5A);
}

// Each report says what is wrong with the file in a kind of its own and quotes the record by the rule for
// long lines, so that a front end words it without reading the English text.
TEST(RecordReport, NamesItsFaultAndRecord) {
    using TFault = TErrorReport::TFault;
    const std::string longRecord = ":" + std::string(1000, '0');
    struct TCase {
        const char* Name;
        std::string Section;
        TFault Fault;
        std::string Record;
        std::size_t RecordLength;
    };
    const TCase cases[] = {
        {"no section", "<Header>\r\n", TFault::NoSection, "", 0},
        {"short", ":0200000", TFault::Short, ":0200000", 0},
        {"shorter than its count", ":02000000AABB", TFault::Short, ":02000000AABB", 0},
        {"longer than its count", ":02000000AABB9800", TFault::Long, ":02000000AABB9800", 0},
        {"S1 longer than its count", "S1050000AABB9500", TFault::Long, "S1050000AABB9500", 0},
        {"checksum", ":02000000AABB99", TFault::Checksum, ":02000000AABB99", 0},
        {"S1 checksum", "S1050000AABB96", TFault::Checksum, "S1050000AABB96", 0},
        {"unknown type", ":020000040002F7", TFault::UnknownType, ":020000040002F7", 0},
        {"S2", "S2060000000000F9", TFault::UnknownType, "S2060000000000F9", 0},
        {"no hex digit", ":Z0000000FF", TFault::NotHex, "", 0},
        {"beyond the image", ":0200000280007B\r\n:01000000AA54", TFault::OutsideImage, ":01000000AA54", 0},
        {"long", longRecord, TFault::Long, std::string(":") + std::string(79, '0') + "\x85",
         longRecord.size()},
    };
    for (const TCase& c : cases) {
        THexFileData image(0, 0x7FFFF, 0);
        TMemoryStream stream;
        stream.Assign(c.Fault == TFault::NoSection ? c.Section : "<UserSoftware>\r\n" + c.Section + "\r\n");
        TReportRecorder rec;
        try {
            image.Read(stream, "UserSoftware");
        } catch (const E_ErrorStr&) {
            EXPECT_EQ(c.Fault, TFault::NoSection) << c.Name; // the one report that is raised out of Read
        }
        ASSERT_EQ(rec.Shown.size(), 1u) << c.Name;
        EXPECT_EQ(rec.Shown[0].Fault, c.Fault) << c.Name;
        EXPECT_EQ(rec.Shown[0].Record, c.Record) << c.Name;
        EXPECT_EQ(rec.Shown[0].RecordLength, c.RecordLength) << c.Name;
    }
}

} // namespace
