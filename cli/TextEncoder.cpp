#include "TextEncoder.h"

#include "Cp1252.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsPrintableAscii(unsigned char c) {
    return c >= 0x20 && c < 0x7F;
}

// Eight characters at once, each within 0x20..0x7E.
bool AllPrintableAscii(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    const std::uint64_t below20 = (v - Ones * 0x20) & ~v & Highs; // a byte under 0x20
    const std::uint64_t is7F = ((v & ~Highs) + Ones) & Highs;     // a byte 0x7F (high bytes fail anyway)
    return ((v & Highs) | below20 | is7F) == 0;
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
        std::size_t k = 0;
        for (; k + 8 <= n && AllPrintableAscii(text.data() + k); k += 8, q += 8)
            std::memcpy(q, text.data() + k, 8);
        for (const char ch : text.substr(k, n - k)) {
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
