/*
 * Converts text for output: with Cp1252 the bytes pass unchanged, otherwise the result is UTF-8.
 * Core text is one byte a character and goes through a table that the constructor fills once.
 * Arguments are read as UTF-8 already and checked sequence by sequence: printable ones are kept,
 * ASCII control characters become what TCp1252::ToShown gives, and broken bytes become the
 * replacement character.
 */
#include "TextEncoder.h"

#include "Cp1252.h"

namespace {

bool IsPrintableAscii(unsigned char c) {
    return c >= 0x20 && c < 0x7F;
}

// The length of the UTF-8 sequence at the start of text, 0 where it is not one.
std::size_t Utf8Length(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The first byte is read without a check, so text must not be empty; code has a meaning only
    // when the result is not 0.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    }
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each further byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
        // 0x20AC.
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    // E0 80 80 passes the loop but gives 0, which has a shorter form, so it is refused as
    // overlong.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// Writes the three-byte form whatever the value, so u has to be 0x800 or above; a smaller one
// would come out overlong.
void AppendCodePoint(std::string& out, char16_t u) {
    out += static_cast<char>(0xE0 | u >> 12);
    out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
}

} // namespace

TTextEncoder::TTextEncoder(TEncoding encoding) : Encoding(encoding) {
    for (unsigned c = 0; c <= 0xFF; ++c) {
        const char16_t u = TCp1252::ToShown(static_cast<unsigned char>(c));
        TSequence& s = Shown[c];
        if (u < 0x80) {
            s.Length = 1;
            s.Bytes[0] = static_cast<char>(u);
        } else if (u < 0x800) {
            // For u = 0xFC the two bytes are C3 BC: 0xFC >> 6 is 3, and the low six bits are 0x3C.
            s.Length = 2;
            s.Bytes[0] = static_cast<char>(0xC0 | u >> 6);
            s.Bytes[1] = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            s.Length = 3;
            s.Bytes[0] = static_cast<char>(0xE0 | u >> 12);
            s.Bytes[1] = static_cast<char>(0x80 | (u >> 6 & 0x3F));
            s.Bytes[2] = static_cast<char>(0x80 | (u & 0x3F));
        }
    }
}

// Put together in a buffer with room for the longest form (three bytes a
// character), a piece at a time, then added to the output.
void TTextEncoder::Append(std::string& out, std::string_view text, bool keepLineFeeds) const {
    if (Encoding == TEncoding::Cp1252) {
        out += text;
        return;
    }
    constexpr std::size_t Piece = 256;
    char encoded[3 * Piece];
    while (!text.empty()) {
        const std::size_t n = text.size() < Piece ? text.size() : Piece;
        char* q = encoded;
        for (const char ch : text.substr(0, n)) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (IsPrintableAscii(c) || (c == '\n' && keepLineFeeds)) {
                *q++ = ch;
                continue;
            }
            const TSequence& s = Shown[c];
            for (unsigned char i = 0; i < s.Length; ++i)
                *q++ = s.Bytes[i];
        }
        out.append(encoded, static_cast<std::size_t>(q - encoded));
        text.remove_prefix(n);
    }
}

void TTextEncoder::AppendArgument(std::string& out, std::string_view text) const {
    if (Encoding == TEncoding::Cp1252) {
        out += text;
        return;
    }
    constexpr char16_t Replacement = 0xFFFD;
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        char32_t code = 0;
        const std::size_t length = c < 0x80 ? 1 : Utf8Length(text, code);
        // Code points 0x80 to 0x9F are control characters: their sequence is valid, yet it is
        // replaced as a whole by one replacement character.
        if (IsPrintableAscii(c))
            out += static_cast<char>(c);
        else if (c < 0x80)
            AppendCodePoint(out, TCp1252::ToShown(c));
        else if (length == 0 || code < 0xA0)
            AppendCodePoint(out, Replacement);
        else
            out.append(text.substr(0, length));
        // Only one byte is skipped where no sequence was found, so that reading resumes at the
        // next: C3 41 gives the replacement character and then A.
        text.remove_prefix(length == 0 ? 1 : length);
    }
}
