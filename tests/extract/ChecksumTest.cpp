/*
 * Holds the checksum code to known answers: the nine digits of CheckText, Boost.CRC's slow engine
 * on random bytes, and image ranges with gaps in them. Text goes through TChecksumSpec::Parse,
 * which returns false and gives a reason when it refuses, and the spec it fills is handed to
 * TChecksum in one call, over image ranges or in pieces. Names are checked along with parameters
 * because a spec's name is itself text that Parse must read back. The tests share no state, so
 * their order does not matter.
 */
#include "Checksum.h"
#include "ChecksumSpec.h"
#include "CompilerOutput.h"
#include "ReportRecorder.h"

#include <boost/crc.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr std::string_view CheckText = "123456789";

// Every preset gives the catalogue's check value, by its name and as custom parameters.
TEST(ChecksumSpec, EveryPresetGivesItsCheckValue) {
    ASSERT_GE(TChecksumSpec::Presets().size(), 14u);
    for (const TChecksumSpec& preset : TChecksumSpec::Presets()) {
        SCOPED_TRACE(preset.Name);
        EXPECT_EQ(TChecksum::Of(preset, CheckText), preset.Check);
        TChecksumSpec parsed;
        std::string why;
        ASSERT_TRUE(TChecksumSpec::Parse(preset.Name, parsed, why)) << why;
        EXPECT_TRUE(parsed.SameParameters(preset));
        // Only presets of kind Crc go on to the parameter text; Adler-32, for one, is described by
        // its name alone.
        if (preset.Kind != TChecksumSpec::TKind::Crc)
            continue;
        // Hex gives bare digits, so the 0x is added here. With check= present, Parse computes the
        // checksum of the nine digits itself and refuses a mismatch, so success already shows that
        // Parameters() kept what the result depends on.
        ASSERT_TRUE(
            TChecksumSpec::Parse(preset.Parameters() + ",check=0x" + preset.Hex(preset.Check), parsed, why))
            << why;
        EXPECT_EQ(TChecksum::Of(parsed, CheckText), preset.Check);
    }
}

// The parsed spec takes the preset's own spelling, whichever alias or letter case was given.
// Omitted init and xorout count as 0, omitted refin and refout as false, and only then are the
// parameters compared with a preset's.
TEST(ChecksumSpec, CatalogueNamesAndAnyCaseNameThePresets) {
    // Width is decimal even with leading zeros: 016 is sixteen, not octal fourteen. The other
    // numbers are hex with or without 0x, so poly=1021 means 0x1021.
    const std::pair<const char*, const char*> cases[] = {
        {"crc-32/iso-hdlc", "CRC-32"},
        {"CRC32", "CRC-32"},
        {"CRC-32/ISCSI", "CRC-32C"},
        {"crc-16/ibm-3740", "CRC-16/CCITT-FALSE"},
        {"CRC-8/MAXIM-DOW", "CRC-8/MAXIM"},
        {"adler32", "Adler-32"},
        {"crc-64/xz", "CRC-64/XZ"},
        {"sum-16", "Sum-16"},
        {"SUM8", "Sum-8"},
        {"sum32", "Sum-32"},
        // Parameters that are a preset's take its name, however they are written.
        {"width=32,poly=0x04C11DB7,init=0xFFFFFFFF,refin=true,refout=true,xorout=0xFFFFFFFF", "CRC-32"},
        {"WIDTH=016,poly=1021,init=ffff", "CRC-16/CCITT-FALSE"},
        {"width=008,poly=0x31,refin=1,refout=1", "CRC-8/MAXIM"},
        // Others are named by their parameters, never by a preset's name of the same width.
        {"width=32,poly=0x04C11DB7", "width=32,poly=0x04C11DB7,init=0x00000000,refin=false,refout=false,"
                                     "xorout=0x00000000"},
        {"width=16,poly=0x1021,init=0x1D0F",
         "width=16,poly=0x1021,init=0x1D0F,refin=false,refout=false,xorout=0x0000"},
    };
    for (const auto& [text, name] : cases) {
        TChecksumSpec spec;
        std::string why;
        ASSERT_TRUE(TChecksumSpec::Parse(text, spec, why)) << text << ": " << why;
        EXPECT_EQ(spec.Name, name) << text;
    }
}

// Custom parameters of widths no preset has, checked against Boost.CRC's bit-by-bit engine
// and against a 64-bit value that must not be cut to 32 bits.
TEST(ChecksumSpec, CustomParametersOfAnyWidth) {
    // One spec is parsed into three times, so Parse must overwrite what the last call left. The
    // first text sets refout=true and the second omits it; had the old value stayed, the CRC-64
    // result would come out bit-reversed.
    TChecksumSpec spec;
    std::string why;
    ASSERT_TRUE(
        TChecksumSpec::Parse("width=12,poly=0x80F,init=0,refin=false,refout=true,xorout=0", spec, why))
        << why;
    EXPECT_EQ(TChecksum::Of(spec, CheckText), 0xDAFu); // CRC-12/3GPP in the catalogue
    ASSERT_TRUE(TChecksumSpec::Parse("width=64,poly=0x42F0E1EBA9EA3693", spec, why)) << why;
    EXPECT_EQ(TChecksum::Of(spec, CheckText), 0x6C40DF5F0B497347ull); // CRC-64/ECMA-182
    ASSERT_TRUE(TChecksumSpec::Parse("width=24,poly=864CFB,init=B704CE,refin=0,refout=0", spec, why)) << why;
    EXPECT_EQ(TChecksum::Of(spec, CheckText), 0x21CF02u); // CRC-24/OPENPGP
    EXPECT_EQ(spec.Hex(0x21CF02), "21CF02");
}

// Boost.CRC fixes the width at compile time, hence the template argument. Its constructor takes
// xorout before the two reflect flags, while the parameter text puts it last; a swap would still
// compile.
template <std::size_t Bits> std::uint64_t BitByBit(const TChecksumSpec& spec, std::string_view bytes) {
    boost::crc_basic<Bits> crc(spec.Poly, spec.Init, spec.XorOut, spec.RefIn, spec.RefOut);
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

// The fast engines of the presets (zlib, tables) agree with the bit-by-bit engine on a long text.
TEST(ChecksumSpec, PresetEnginesAgreeWithTheBitByBitEngine) {
    std::mt19937 random(7);
    std::string bytes(100000, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    for (const TChecksumSpec& preset : TChecksumSpec::Presets()) {
        if (preset.Kind != TChecksumSpec::TKind::Crc)
            continue;
        SCOPED_TRACE(preset.Name);
        // The width known at run time picks a compiled engine. Whatever is not 8, 16 or 32 falls
        // to the 64-bit one, so a preset of another width, say 24, would need a branch of its own
        // here.
        const std::uint64_t expected = preset.Width == 8    ? BitByBit<8>(preset, bytes)
                                       : preset.Width == 16 ? BitByBit<16>(preset, bytes)
                                       : preset.Width == 32 ? BitByBit<32>(preset, bytes)
                                                            : BitByBit<64>(preset, bytes);
        EXPECT_EQ(TChecksum::Of(preset, bytes), expected);
    }
}

TEST(ChecksumSpec, MalformedParametersAreRefusedWithTheirReason) {
    // Messages are compared whole, so rewording one in Parse means changing it here. 0x11021 has
    // 17 bits, too many for width 16; 0x1020 has bit 0 clear and so no x^0 term. strtoul would
    // accept ' 7' and '-1', so Parse must be stricter. In the last case init defaults to 0, which
    // gives 0x31C3; 0x29B1 belongs to the same polynomial with init 0xFFFF.
    const std::pair<const char*, const char*> cases[] = {
        {"CRC-33", "unknown checksum 'CRC-33'"},
        {"", "unknown checksum ''"},
        {"width=16", "a CRC needs at least width and poly"},
        {"poly=0x1021", "a CRC needs at least width and poly"},
        {"width=7,poly=0x7", "the CRC width must be from 8 to 64, not 7"},
        {"width=65,poly=0x7", "the CRC width must be from 8 to 64, not 65"},
        {"width=x,poly=0x7", "the CRC width must be a decimal number from 8 to 64 (width='x')"},
        {"width=16,poly=0x11021", "the polynomial 0x11021 is wider than 16 bits"},
        {"width=16,poly=0x1021,init=0x10000", "the init value 0x10000 is wider than 16 bits"},
        {"width=16,poly=0x1021,xorout=0x1FFFF", "the xorout value 0x1FFFF is wider than 16 bits"},
        {"width=16,poly=0x1020", "the polynomial 0x1020 lacks its x^0 term (an odd number is needed)"},
        {"width=16,poly=0x1021,refin=yes", "the CRC parameter refin='yes' must be true or false"},
        {"width=16,poly=0x1021,init=0xG", "the CRC parameter init='0xG' is not a hex number"},
        {"width=16,poly= 7", "the CRC parameter poly=' 7' is not a hex number"},
        {"width=16,poly=x7", "the CRC parameter poly='x7' is not a hex number"},
        {"width=16,poly=", "the CRC parameter poly is empty"},
        {"width=16,poly=0x1021,xorout=-1", "the CRC parameter xorout='-1' is not a hex number"},
        {"width=100,poly=0x7", "the CRC width must be from 8 to 64, not 100"},
        {"width=0,poly=0x7", "the CRC width must be from 8 to 64, not 0"},
        {",width=16,poly=0x1021", "an empty CRC parameter (a leading, trailing or double comma)"},
        {"width=16,,poly=0x1021", "an empty CRC parameter (a leading, trailing or double comma)"},
        {"width=16,poly=0x1021,", "an empty CRC parameter (a leading, trailing or double comma)"},
        {"width=64,poly=0x10000000000000001B",
         "the CRC parameter poly='0x10000000000000001B' must be at most 16 hex digits"},
        {"width=16,poly=0x1021,poly=0x8005", "the CRC parameter poly is given twice"},
        {"width=16,poly=0x1021,seed=1",
         "unknown CRC parameter 'seed=1' (width, poly, init, refin, refout, xorout, check)"},
        {"width=16,poly=0x1021,check=0x29B1",
         "these CRC parameters give 0x31C3 for \"123456789\", not the check value 0x29B1"},
    };
    for (const auto& [text, reason] : cases) {
        TChecksumSpec spec;
        std::string why;
        EXPECT_FALSE(TChecksumSpec::Parse(text, spec, why)) << text;
        EXPECT_EQ(why, reason) << text;
    }
}

TEST(ChecksumSpec, DescribeNamesTheParametersInTheFormParseTakes) {
    EXPECT_EQ(TChecksumSpec::Crc32().Describe(),
              "CRC-32 (width=32,poly=0x04C11DB7,init=0xFFFFFFFF,refin=true,refout=true,xorout=0xFFFFFFFF)");
    TChecksumSpec spec;
    std::string why;
    ASSERT_TRUE(TChecksumSpec::Parse("Adler-32", spec, why));
    EXPECT_EQ(spec.Describe(), "Adler-32");
    // Custom parameters are their own name, said once; leading zeros are no different digits.
    ASSERT_TRUE(TChecksumSpec::Parse("width=0024,poly=864CFB,init=000000000000000000B704CE", spec, why))
        << why;
    // The name is the normal form: no leading zeros in the width, hex values padded to it (24 bits
    // make 6 digits, so xorout is 0x000000) and omitted flags written out as false.
    EXPECT_EQ(spec.Describe(),
              "width=24,poly=0x864CFB,init=0xB704CE,refin=false,refout=false,xorout=0x000000");
    TChecksumSpec again;
    ASSERT_TRUE(TChecksumSpec::Parse(spec.Name, again, why)) << why;
    EXPECT_TRUE(again.SameParameters(spec));
    EXPECT_EQ(again.Name, spec.Name);
}

// Unwritten bytes count as the image holds them (0xFF), ranges one after the other.
TEST(Checksum, OverRangesTakesTheImageBytesWithUnwrittenAsFF) {
    THexFileData image(0, 0x7FFFF, 0);
    TMemoryStream stream;
    stream.Assign(CompilerOutput::File({{0x20000, {'1', '2', '3'}}, {0x7FFFC, {'7', '8', '9'}}}));
    ASSERT_TRUE(ReadUserSoftware(image, stream).Result);
    const TChecksumSpec& crc = TChecksumSpec::Crc32();
    // Both ends of a range count, so 0x20000 to 0x20002 is three bytes.
    EXPECT_EQ(TChecksum::OverRanges(image, {{0x20000, 0x20002}}, crc), TChecksum::Of(crc, "123"));
    EXPECT_EQ(TChecksum::OverRanges(image, {{0x20000, 0x20002}, {0x7FFFC, 0x7FFFE}}, crc),
              TChecksum::Of(crc, "123789"));
    // 0x20001 and 0x20002 hold '2' and '3'; no record wrote 0x20003 and 0x20004, so each enters as
    // 0xFF.
    EXPECT_EQ(TChecksum::OverRanges(image, {{0x20001, 0x20004}}, crc), TChecksum::Of(crc, "23\xFF\xFF"));
    EXPECT_EQ(TChecksum::OverRanges(image, {{0x7FFFF, 0x7FFFF}}, crc), TChecksum::Of(crc, "\xFF"));
    // A running checksum in pieces equals one over the whole.
    TChecksum pieces(crc);
    // The state carries over between calls, so the split after 4 of the 9 bytes must not show in
    // the result.
    pieces.Update(reinterpret_cast<const std::uint8_t*>("1234"), 4);
    pieces.Update(reinterpret_cast<const std::uint8_t*>("56789"), 5);
    EXPECT_EQ(pieces.Value(), 0xCBF43926u);
}

} // namespace
