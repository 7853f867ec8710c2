#include "HexFileData.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// Fixtures made by GNU objcopy and srec_cat (fixtures/make-fixtures.sh), checksums rewritten
// to this format's rule where the writer made the standard one.
namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TBuilt Load(THexFileData& image, const std::string& name) {
    TMemoryStream stream;
    EXPECT_TRUE(stream.LoadFromFile(std::string(FIXTURE_DIR) + "/" + name));
    return ReadUserSoftware(image, stream);
}

// The image holds the payload at base and 0xFF everywhere else.
void ExpectPayloadAt(THexFileData& image, std::uint32_t base, std::size_t length) {
    const std::string payload = Fixture("payload.bin");
    ASSERT_GE(payload.size(), length);
    for (std::uint32_t a = 0; a <= image.AddrEnd(); ++a) {
        const bool inside = a >= base && a - base < length;
        const std::uint8_t want = inside ? static_cast<std::uint8_t>(payload[a - base]) : 0xFF;
        ASSERT_EQ(image.GetByte(a), want) << std::hex << a;
    }
}

TEST(Fixtures, ObjcopyIntelHexEqualsItsPayload) {
    THexFileData image(0, 0x7FFFF, 0);
    const TBuilt r = Load(image, "objcopy-20000.x19");
    EXPECT_TRUE(r.Result);
    EXPECT_TRUE(r.Shown.empty());
    ExpectPayloadAt(image, 0x20000, 600);
}

TEST(Fixtures, SrecCatS1EqualsItsPayload) {
    THexFileData image(0, 0x7FFFF, 0);
    const TBuilt r = Load(image, "srec-s1-1000.x19");
    EXPECT_TRUE(r.Result);
    EXPECT_TRUE(r.Shown.empty());
    ExpectPayloadAt(image, 0x1000, 600);
}

TEST(Fixtures, StandardChecksumsAreRefusedAtTheFirstRecord) {
    THexFileData image(0, 0x7FFFF, 0);
    const TBuilt r = Load(image, "objcopy-standard-checksums.x19");
    EXPECT_FALSE(r.Result);
    ASSERT_EQ(r.Shown.size(), 1u);
    EXPECT_EQ(r.Shown[0].Text.substr(0, r.Shown[0].Text.find('\n')), "checksumme-error ':020000022000DC'!");
    ExpectPayloadAt(image, 0, 0);
}

TEST(Fixtures, SrecCatCountRecordEndsTheBuildAfterTheData) {
    THexFileData image(0, 0x7FFFF, 0);
    const TBuilt r = Load(image, "srec-s1-with-s5.x19");
    EXPECT_FALSE(r.Result);
    ASSERT_EQ(r.Shown.size(), 1u);
    EXPECT_EQ(r.Shown[0].Text.rfind("unknown Motorola-S not supported 'S5", 0), 0u);
    ExpectPayloadAt(image, 0x1000, 600);
}

// srec_cat's records run from 0x7FE00 past the window: all up to 0x7FFFF stored, the next refused.
TEST(Fixtures, RecordsPastTheWindowStopAtTheFirstOutside) {
    THexFileData image(0, 0x7FFFF, 0);
    const TBuilt r = Load(image, "srec-7FE00.x19");
    EXPECT_FALSE(r.Result);
    ASSERT_EQ(r.Shown.size(), 1u);
    EXPECT_EQ(r.Shown[0].Caption, "THexFileData::MakePatchData()-Error");
    EXPECT_EQ(r.Shown[0].Text.rfind("Hex-Data bigger than Buffer-Size!\nBuffer[0x0000-0x7FFFF]\n:", 0), 0u);
    ExpectPayloadAt(image, 0x7FE00, 0x200);
}

} // namespace
