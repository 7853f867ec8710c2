#include "E_ErrorStr.h"
#include "ErrorReport.h"
#include "HexFileData.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

namespace {

// A record's last byte is the ones' complement of the sum of the bytes before it: 02 + AA + BB =
// 0x167, and the complement of 67 is 98. A new record needs this sum, or the build refuses it.
constexpr const char* kData = ":02000000AABB98"; // 0xAA, 0xBB at address 0

TEST(ReadLine, SplitsOnLineFeedAndDropsCarriageReturns) {
    THexFileData image(0, 0xFF, 0);
    TMemoryStream stream;
    // The length of 15 is given because the text holds a NUL, at which a plain C string would end.
    // A carriage return is dropped wherever it stands, so "t\rw" gives "tw", while the NUL stays
    // in the line.
    stream.Assign(std::string("one\r\n\nt\rw\0o\n\rAB", 15));
    // The old content shows that ReadLine replaces the string instead of appending to it; the call
    // that finds no further line leaves it empty.
    std::string line = "old";
    std::vector<std::string> lines;
    while (image.ReadLine(stream, line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "", std::string("tw\0o", 4), "AB"}));
    EXPECT_EQ(line, "");
    EXPECT_EQ(stream.Position(), stream.Size());
}

// After "x" only a carriage return is left. It is dropped and no line feed follows, so the second
// call reports the end, unlike an empty line closed by a line feed, which does count.
TEST(ReadLine, LoneCarriageReturnAtTheEndIsNoLine) {
    THexFileData image(0, 0xFF, 0);
    TMemoryStream stream;
    stream.Assign("x\n\r");
    std::string line;
    EXPECT_TRUE(image.ReadLine(stream, line));
    EXPECT_FALSE(image.ReadLine(stream, line));
}

// Title becomes the test's name through Named, so it has to be unique and made of letters and
// digits. ByteAt0 tells which records were built: 0xAA for kData, 0xCC for the decoy section, 0xFF
// for none.
struct TLookupCase {
    const char* Title;
    std::string File;
    bool Found;
    std::uint8_t ByteAt0; // after the build
};

class SectionLookup : public testing::TestWithParam<TLookupCase> {};

TEST_P(SectionLookup, FindsOnlyTheExactHeaderLine) {
    const TLookupCase& c = GetParam();
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    TMemoryStream stream;
    stream.Assign(c.File);
    if (c.Found) {
        EXPECT_TRUE(image.Read(stream, "UserSoftware"));
        EXPECT_TRUE(rec.Shown.empty());
    } else {
        // A plain try block instead of EXPECT_THROW, because the text carried by the exception is
        // compared with the text of the report. FAIL returns from the test and is not caught here.
        try {
            image.Read(stream, "UserSoftware");
            FAIL() << "no exception";
        } catch (const E_ErrorStr& e) {
            ASSERT_EQ(rec.Shown.size(), 1u);
            EXPECT_EQ(rec.Shown[0].Caption, "THexFileData::Read()-Error");
            EXPECT_EQ(rec.FirstLine(), "THexFileData::Read: <UserSoftware> not found!");
            EXPECT_EQ(e.GetText(), rec.Shown[0].Text);
        }
    }
    EXPECT_EQ(image.GetByte(0), c.ByteAt0);
}

std::string Named(const testing::TestParamInfo<TLookupCase>& info) {
    return info.param.Title;
}

// The header must fill its line exactly, case included, once carriage returns are gone:
// "<User\rSoftware>" matches, a blank before or after it does not. Of two sections with the same
// name the first is built. A header on the last line is a found but empty section, so Read
// succeeds and byte 0 stays 0xFF although kData stands above it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionLookup,
    testing::Values(
        TLookupCase{"LineFeed", std::string("<UserSoftware>\n") + kData + "\n", true, 0xAA},
        TLookupCase{"CrLf", std::string("<UserSoftware>\r\n") + kData + "\r\n", true, 0xAA},
        TLookupCase{"CarriageReturnInsideName", std::string("<User\rSoftware>\n") + kData, true, 0xAA},
        TLookupCase{"AfterOtherSections", std::string("<Boot>\n:02000000CCDD54\n\n<UserSoftware>\n") + kData,
                    true, 0xAA},
        TLookupCase{"FirstOfTwo",
                    std::string("<UserSoftware>\n") + kData + "\n<UserSoftware>\n:02000000CCDD54\n", true,
                    0xAA},
        TLookupCase{"HeaderIsLastLineWithoutLineFeed", std::string(kData) + "\n<UserSoftware>", true, 0xFF},
        TLookupCase{"TrailingBlank", std::string("<UserSoftware> \n") + kData, false, 0xFF},
        TLookupCase{"OtherCase", std::string("<usersoftware>\n") + kData, false, 0xFF},
        TLookupCase{"TextBeforeHeader", std::string("x<UserSoftware>\n") + kData, false, 0xFF},
        TLookupCase{"LeadingBlank", std::string(" <UserSoftware>\n") + kData, false, 0xFF},
        TLookupCase{"EmptyStream", "", false, 0xFF}),
    Named);

// Without a name no header is looked for: records are taken from the first line until a header
// line ends them, so CC DD below the header is not stored.
TEST(SectionLookup, EmptyNameBuildsFromTheTop) {
    THexFileData image(0, 0x7FFFF, 0);
    TMemoryStream stream;
    stream.Assign(std::string(kData) + "\n<UserSoftware>\n:02000000CCDD54\n");
    EXPECT_TRUE(image.Read(stream, ""));
    EXPECT_EQ(image.GetByte(0), 0xAA);

    // Here the first line is already a header, so the build ends at once and still succeeds. The
    // image is the one used above, so 0xFF also shows that the 0xAA of the first build was
    // cleared.
    stream.Assign(std::string("<Boot>\n") + kData + "\n");
    EXPECT_TRUE(image.Read(stream, ""));
    EXPECT_EQ(image.GetByte(0), 0xFF);
}

// The search comes before the clearing, so a section that is not found costs neither the stored
// bytes nor the section position. A build that starts and then fails does drop the earlier image.
TEST(SectionLookup, MissingSectionKeepsThePreviousImage) {
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    TMemoryStream stream;
    stream.Assign(std::string("<UserSoftware>\n") + kData);
    ASSERT_TRUE(image.Read(stream, "UserSoftware"));
    const std::size_t sectionPos = image.SectionPos();
    stream.Assign("<Other>\n:02000000CCDD54\n");
    EXPECT_THROW(image.Read(stream, "UserSoftware"), E_ErrorStr);
    EXPECT_EQ(image.GetByte(0), 0xAA);
    EXPECT_EQ(image.SectionPos(), sectionPos);
}

// ---- the image builder ----

TBuilt Build(THexFileData& image, const std::string& body) {
    TMemoryStream stream;
    stream.Assign("<UserSoftware>\r\n" + body);
    return ReadUserSoftware(image, stream);
}

// Addr and Byte are checked for refused bodies too, so a case also states what the image holds
// after a failure.
struct TBuildCase {
    const char* Title;
    std::string Body;
    bool Result;
    std::uint32_t Addr; // where the probe byte is
    std::uint8_t Byte;
    std::string Message; // first line of the one report, "" for none
};

class ImageBuilder : public testing::TestWithParam<TBuildCase> {};

TEST_P(ImageBuilder, BuildsAndStopsAsTheRecordsSay) {
    const TBuildCase& c = GetParam();
    THexFileData image(0, 0x7FFFF, 0);
    const TBuilt b = Build(image, c.Body);
    EXPECT_EQ(b.Result, c.Result);
    EXPECT_EQ(image.GetByte(c.Addr), c.Byte);
    if (c.Message.empty()) {
        EXPECT_TRUE(b.Shown.empty());
    } else {
        ASSERT_EQ(b.Shown.size(), 1u);
        // Only the first line is compared, since the report's text goes on with further lines such
        // as the buffer's range.
        EXPECT_EQ(b.Shown[0].Text.substr(0, b.Shown[0].Text.find('\n')), c.Message);
    }
}

// A segment record's value counts times 16: 2000 gives 0x20000, and a record at 0A00 then puts its
// second byte at 0x20A01. Segment 7FFF gives 0x7FFF0, so an empty record at offset 10 lies at
// 0x80000, one past the window, and is accepted; offset 11 gives 0x80001 and is refused. A header,
// S9 or the Intel end record stops the build with success, whatever follows. Lines such as "#" or
// "SX" are skipped, but a lone "S" is refused. A later record overwrites an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageBuilder,
    testing::Values(
        TBuildCase{"NextHeaderEndsSection", "<Next>\r\n:02000000AABB98\r\n", true, 0, 0xFF, ""},
        TBuildCase{"LastLineWithoutLineFeed", ":020000022000DB\r\n:02000000AABB98", true, 0x20000, 0xAA, ""},
        TBuildCase{"S9Ends", "S1050000AABB95\nS9030000FC\nS1050002CCDD51\n", true, 2, 0xFF, ""},
        TBuildCase{"IntelEndEnds", ":00000001FE\n:02000000AABB98\n", true, 0, 0xFF, ""},
        TBuildCase{"SkippedLines", "\n \n s1\nsX\nS0030000FC\nSX\n#\n:02000000AABB98\n", true, 1, 0xBB, ""},
        TBuildCase{"SegmentAndAddress", ":020000022000DB\n:020A0000AABB8E\n", true, 0x20A01, 0xBB, ""},
        TBuildCase{"S5Refused", "S5030001FB\n", false, 0, 0xFF,
                   "unknown Motorola-S not supported 'S5030001FB'!"},
        TBuildCase{"S7Refused", "S70500000000FA\n", false, 0, 0xFF,
                   "unknown Motorola-S not supported 'S70500000000FA'!"},
        TBuildCase{"S8Refused", "S804000000FB\n", false, 0, 0xFF,
                   "unknown Motorola-S not supported 'S804000000FB'!"},
        TBuildCase{"LoneS", "S\n", false, 0, 0xFF, "unknown Motorola-S not supported 'S'!"},
        TBuildCase{"S2Refused", "S2060000001122C6\n", false, 0, 0xFF,
                   "unknown Motorola-S29 not supported 'S2060000001122C6'!"},
        TBuildCase{"ExtendedLinearRefused", ":020000040002F7\n", false, 0, 0xFF,
                   "unknown code ':020000040002F7'!"},
        // Not a plain line end: the one-pass decoder leaves the lines to the record-by-record parse.
        TBuildCase{"RecordsBeforeDoubledCarriageReturns", "S1050000AABB95\r\r\n:00000100FE\r\r\n", true, 1,
                   0xBB, ""},
        TBuildCase{"OverlapOverwrites", ":02000000AABB98\n:01000100CC31\n", true, 1, 0xCC, ""},
        TBuildCase{"EmptyDataRecordJustPastTheWindow", ":020000027FFF7D\n:00001000EF\n:00000001FE\n", true,
                   0x7FFFF, 0xFF, ""},
        TBuildCase{"EmptyDataRecordTwoPastTheWindow", ":020000027FFF7D\n:00001100EE\n", false, 0, 0xFF,
                   "Hex-Data bigger than Buffer-Size!"}),
    [](const testing::TestParamInfo<TBuildCase>& info) { return std::string(info.param.Title); });

// A 16-byte record at 0x7FFF0 ends exactly on the last byte; one address higher is refused.
TEST(ImageBuilder, BoundsAtTheTopOfTheWindow) {
    THexFileData image(0, 0x7FFFF, 0);
    const std::string fits = ":10FFF000000102030405060708090A0B0C0D0E0F88";
    const std::string over = ":10FFF100000102030405060708090A0B0C0D0E0F87";
    // Segment 7000 gives 0x70000. The record at FFF0 then covers 0x7FFF0 to 0x7FFFF, and the one
    // at FFF1 would end at 0x80000.
    TBuilt b = Build(image, ":0200000270008B\n" + fits + "\n");
    EXPECT_TRUE(b.Result);
    EXPECT_TRUE(b.Shown.empty());
    EXPECT_EQ(image.GetByte(0x7FFF0), 0x00);
    EXPECT_EQ(image.GetByte(0x7FFFF), 0x0F);

    b = Build(image, ":0200000270008B\n" + over + "\n");
    EXPECT_FALSE(b.Result);
    ASSERT_EQ(b.Shown.size(), 1u);
    EXPECT_EQ(b.Shown[0].Caption, "THexFileData::MakePatchData()-Error");
    // The text is cut before the line with the image's name, which leaves the message, the
    // buffer's range and the refused record.
    EXPECT_EQ(b.Shown[0].Text.substr(0, b.Shown[0].Text.find("\nTHexFileData::Name")),
              "Hex-Data bigger than Buffer-Size!\nBuffer[0x0000-0x7FFFF]\n" + over);
    EXPECT_EQ(image.GetByte(0x7FFFF), 0xFF) << "the earlier build must be gone";
}

TEST(ImageBuilder, S1BoundsUseTheirOwnTexts) {
    // The third argument is the window's first address and the second its last offset, so this
    // window runs from 0x1000 to 0x10FF, as the report prints it.
    THexFileData image(0, 0xFF, 0x1000);
    TBuilt b = Build(image, "S1050000AABB95\n");
    EXPECT_FALSE(b.Result);
    ASSERT_EQ(b.Shown.size(), 1u);
    EXPECT_EQ(b.Shown[0].Text.substr(0, b.Shown[0].Text.find("\nTHexFileData::Name")),
              "S1-Addr lower than Buffer-Start!\nBuffer[0x1000-0x10FF]\nS1050000AABB95");

    // The first of the two bytes fits at 0x10FF, the second would fall on 0x1100.
    b = Build(image, "S10510FFAABB86\n");
    ASSERT_EQ(b.Shown.size(), 1u);
    EXPECT_EQ(b.Shown[0].Text.substr(0, b.Shown[0].Text.find('\n')), "S1-Data bigger than Buffer-Size!");

    b = Build(image, ":02000000AABB98\n");
    ASSERT_EQ(b.Shown.size(), 1u);
    EXPECT_EQ(b.Shown[0].Text.substr(0, b.Shown[0].Text.find('\n')), "Hex-Addr lower than Buffer-Start!");
}

TEST(ImageBuilder, FailingRecordInTheMiddleKeepsWhatCameBefore) {
    THexFileData image(0, 0x7FFFF, 0);
    // The third record carries a wrong sum: 02 + 02 + CC + DD = 0x1AD, whose complement is 52 and
    // not 99. None of its bytes are stored, and the correct fourth record is no longer reached.
    const TBuilt b =
        Build(image, ":020000022000DB\r\n:02000000AABB98\r\n:02000200CCDD99\r\n:02000400EEFF0C\r\n");
    EXPECT_FALSE(b.Result);
    ASSERT_EQ(b.Shown.size(), 1u);
    EXPECT_EQ(b.Shown[0].Caption, "THexFileData::AuswertungIntelHex()-Error");
    EXPECT_EQ(image.GetByte(0x20000), 0xAA);
    EXPECT_EQ(image.GetByte(0x20001), 0xBB);
    EXPECT_EQ(image.GetByte(0x20002), 0xFF);
    EXPECT_EQ(image.GetByte(0x20004), 0xFF);
}

TEST(ImageBuilder, RecordPositionNamesTheBadLine) {
    THexFileData image(0, 0x7FFFF, 0);
    TReportRecorder rec;
    TMemoryStream stream;
    const std::string head = "<UserSoftware>\r\n:02000000AABB98\r\n";
    stream.Assign(head + "garbage\r\n:02000200CCDD99\r\n");
    EXPECT_FALSE(image.Read(stream, "UserSoftware"));
    // "garbage" and its line end are nine characters. That line is skipped without an error, so
    // the position points to the start of the record behind it, whose sum is wrong.
    EXPECT_EQ(image.RecordPos(), head.size() + 9);
}

TEST(ImageBuilder, HugeLineWithoutLineFeedIsOneRefusedRecord) {
    THexFileData image(0, 0x7FFFF, 0);
    const TBuilt b = Build(image, ":02000000AABB98\n:" + std::string(8 << 20, 'F'));
    EXPECT_FALSE(b.Result);
    ASSERT_EQ(b.Shown.size(), 1u);
    // The report quotes the line shortened: its start, "…" and its length.
    const std::string message = "IntelHex-Record too short ':" + std::string(79, 'F') + "\x85'! (" +
                                std::to_string((8 << 20) + 1) + " characters)\nTHexFileData::Name: ''\n";
    EXPECT_EQ(b.Shown[0].Text.rfind(message, 0), 0u) << b.Shown[0].Text.substr(0, 200);
    EXPECT_EQ(image.GetByte(0), 0xAA);
}

// A report of an over-long line keeps its text: the image's next build and its end change nothing.
TEST(ImageBuilder, QuotedLongLineOutlivesTheImage) {
    std::vector<TErrorReport::TShown> shown;
    {
        THexFileData image(0, 0x7FFFF, 0);
        shown = Build(image, ":" + std::string(100000, 'E')).Shown;
        EXPECT_EQ(Build(image, ":" + std::string(100000, 'D')).Shown.size(), 1u);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text.rfind(
                  "IntelHex-Record too short ':" + std::string(79, 'E') + "\x85'! (100001 characters)\n", 0),
              0u);
}

TEST(ImageBuilder, NulInsideARecordEndsItsText) {
    THexFileData image(0, 0x7FFFF, 0);
    // The literal is split because "\000" would be read as one octal escape. The count of 26 takes
    // the first record with its line feed (16), the seven characters before the NUL, the NUL and
    // two zeros.
    const TBuilt b = Build(image, std::string(":02000000AABB98\n:020000\0"
                                              "00AABB98\n",
                                              26));
    EXPECT_FALSE(b.Result);
    ASSERT_EQ(b.Shown.size(), 1u);
    EXPECT_EQ(b.Shown[0].Text.substr(0, b.Shown[0].Text.find('\n')), "IntelHex-Record too short ':020000'!");
}

} // namespace
