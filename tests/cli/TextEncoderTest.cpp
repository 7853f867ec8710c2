/*
 * Checks what TTextEncoder appends for Windows-1252 input in each of its two encodings. With
 * Cp1252 the bytes go out unchanged, controls included; with Utf8 a control character becomes a
 * visible picture and an undefined byte U+FFFD. A table of cases covers single lines and one test
 * a report of several lines. The last test puts every byte value at each place of a short text and
 * compares encoding in one call with encoding character by character.
 */
#include "TextEncoder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct EncodeCase {
    const char* Name;
    std::string Cp1252;
    std::string Utf8;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.Name;
}

class TextEncoderTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(TextEncoderTest, Utf8AndRawBytes) {
    const EncodeCase& c = GetParam();
    // The text starts with "<" so that an encoder that overwrote the string instead of appending
    // to it would fail.
    std::string utf8 = "<";
    TTextEncoder(TEncoding::Utf8).AppendLine(utf8, c.Cp1252);
    EXPECT_EQ(utf8, "<" + c.Utf8);
    std::string raw = "<";
    TTextEncoder(TEncoding::Cp1252).AppendLine(raw, c.Cp1252);
    EXPECT_EQ(raw, "<" + c.Cp1252);
}

// A report's own line feeds end its lines; every other control is still shown as a picture.
TEST(TextEncoderTest, ReportKeepsItsLineFeedsOnly) {
    std::string utf8;
    TTextEncoder(TEncoding::Utf8).AppendText(utf8, "a\x1B[2J\nb\r\n");
    EXPECT_EQ(utf8, "a\u241B[2J\nb\u240D\n");
    std::string raw;
    TTextEncoder(TEncoding::Cp1252).AppendText(raw, "a\x1B[2J\nb\r\n");
    EXPECT_EQ(raw, "a\x1B[2J\nb\r\n");
}

// Runs of printable ASCII are taken eight characters at a time: any other byte
// at any place of such a run must come out as it does alone.
TEST(TextEncoderTest, EveryByteEncodesAloneAndWithinARunAlike) {
    const TTextEncoder encoder(TEncoding::Utf8);
    for (unsigned byte = 0; byte <= 0xFF; ++byte)
        for (std::size_t place = 0; place < 20; ++place) {
            // Twenty characters make two groups of eight and a rest of four, so the byte is tried
            // at each place of a group (0 to 15) and in the rest (16 to 19).
            std::string text(20, 'A');
            text[place] = static_cast<char>(byte);
            std::string line;
            std::string report;
            // One character per call can never fill a group of eight, so this gives the reference
            // for the calls on the whole text below.
            for (const char c : text) {
                encoder.AppendLine(line, std::string_view(&c, 1));
                encoder.AppendText(report, std::string_view(&c, 1));
            }
            std::string encodedLine = "x";
            encoder.AppendLine(encodedLine, text);
            std::string encodedReport = "x";
            encoder.AppendText(encodedReport, text);
            ASSERT_EQ(encodedLine, "x" + line) << "byte " << byte << " at " << place;
            ASSERT_EQ(encodedReport, "x" + report) << "byte " << byte << " at " << place;
        }
}

// Nul passes its length, 3, because a string built from the bare literal would end at the zero
// byte. Mixed splits its literals before the 1, which would otherwise be read as one more digit of
// the \xAC escape. A control byte b becomes U+2400 + b, so 0x1B gives U+241B, while 0x7F has a
// picture of its own, U+2421.
INSTANTIATE_TEST_SUITE_P(Bytes, TextEncoderTest,
                         ::testing::Values(EncodeCase{"Ascii", "A b~", "A b~"}, EncodeCase{"Empty", "", ""},
                                           EncodeCase{"Tab", "a\tb", "a\u2409b"},
                                           EncodeCase{"TitleSequence", "\x1B]0;x\x07", "\u241B]0;x\u2407"},
                                           EncodeCase{"ClearScreen", "\x1B[2J", "\u241B[2J"},
                                           EncodeCase{"LineFeedInALine", "a\nb\rc", "a\u240Ab\u240Dc"},
                                           EncodeCase{"UnitSeparatorAndDelete", "\x1F\x7F", "\u241F\u2421"},
                                           EncodeCase{"NotSign", "\xAC", "\xC2\xAC"},
                                           EncodeCase{"UUmlaut", "\xFC", "\xC3\xBC"},
                                           EncodeCase{"SharpS", "\xDF", "\xC3\x9F"},
                                           EncodeCase{"Euro", "\x80", "\xE2\x82\xAC"},
                                           EncodeCase{"Undefined81", "\x81", "\xEF\xBF\xBD"},
                                           EncodeCase{"Undefined9D", "\x9D", "\xEF\xBF\xBD"},
                                           EncodeCase{"Trademark", "\x99", "\xE2\x84\xA2"},
                                           EncodeCase{"YDiaeresis", "\xFF", "\xC3\xBF"},
                                           EncodeCase{"Nul", std::string("a\0b", 3), "a\u2400b"},
                                           EncodeCase{"Mixed",
                                                      "T\xFCr\xAC"
                                                      "1",
                                                      "T\xC3\xBCr\xC2\xAC"
                                                      "1"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
