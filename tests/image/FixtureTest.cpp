#include "HexFileData.h"
#include "ReportCaption.h"
#include "ReportRecorder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

// Fixtures made by GNU objcopy and srec_cat (fixtures/make-fixtures.sh), checksums rewritten
// to this format's rule where the writer made the standard one.
namespace {

std::string Fixture(const std::string& name) {
    return TTempFolder::Read(std::string(FIXTURE_DIR) + "/" + name);
}

// The image holds the payload at base and 0xFF everywhere else.
void ExpectPayloadAt(const THexFileData& image, std::uint32_t base, std::size_t length) {
    const std::string payload = Fixture("payload.bin");
    ASSERT_GE(payload.size(), length);
    for (std::uint32_t a = 0; a <= image.AddrEnd(); ++a) {
        const bool inside = a >= base && a - base < length;
        const std::uint8_t want = inside ? static_cast<std::uint8_t>(payload[a - base]) : 0xFF;
        ASSERT_EQ(image.GetByte(a), want) << std::hex << a;
    }
}

struct TFixtureCase {
    const char* Name;
    const char* File;
    std::string_view Caption; // empty: the build ends without a report
    const char* TextStart;    // the report's text begins with it
    std::uint32_t PayloadBase;
    std::size_t PayloadLength; // the bytes of the payload stored before any report
};

void PrintTo(const TFixtureCase& c, std::ostream* os) {
    *os << c.Name;
}

class Fixtures : public ::testing::TestWithParam<TFixtureCase> {};

TEST_P(Fixtures, BuildTheirPayloadOrStopAtTheFirstBadRecord) {
    const TFixtureCase& c = GetParam();
    THexFileData image(0, 0x7FFFF, 0);
    TMemoryStream stream;
    ASSERT_TRUE(stream.LoadFromFile(std::string(FIXTURE_DIR) + "/" + c.File));
    const TBuilt r = ReadUserSoftware(image, stream);
    EXPECT_EQ(r.Result, c.Caption.empty());
    ASSERT_EQ(r.Shown.size(), c.Caption.empty() ? 0u : 1u);
    if (!c.Caption.empty()) {
        EXPECT_EQ(r.Shown[0].Caption, c.Caption);
        EXPECT_EQ(r.Shown[0].Text.rfind(c.TextStart, 0), 0u) << r.Shown[0].Text;
    }
    ExpectPayloadAt(image, c.PayloadBase, c.PayloadLength);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, Fixtures,
    ::testing::Values(
        TFixtureCase{"ObjcopyIntelHexEqualsItsPayload", "objcopy-20000.x19", "", "", 0x20000, 600},
        TFixtureCase{"SrecCatS1EqualsItsPayload", "srec-s1-1000.x19", "", "", 0x1000, 600},
        TFixtureCase{"StandardChecksumsAreRefusedAtTheFirstRecord", "objcopy-standard-checksums.x19",
                     TReportCaption::AuswertungIntelHex, "checksumme-error ':020000022000DC'!\n", 0, 0},
        TFixtureCase{"SrecCatCountRecordEndsTheBuildAfterTheData", "srec-s1-with-s5.x19",
                     TReportCaption::MakePatchData, "unknown Motorola-S not supported 'S5", 0x1000, 600},
        // srec_cat's records run from 0x7FE00 past the window: all up to 0x7FFFF stored, the next refused.
        TFixtureCase{"RecordsPastTheWindowStopAtTheFirstOutside", "srec-7FE00.x19",
                     TReportCaption::MakePatchData,
                     "Hex-Data bigger than Buffer-Size!\nBuffer[0x0000-0x7FFFF]\n:", 0x7FE00, 0x200}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
