#include "TextEncoder.h"

#include "Cp1252.h"

namespace {

bool IsPrintableAscii(unsigned char c) {
    return c >= 0x20 && c < 0x7F;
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

// Written straight into room for the longest form (three bytes a character), then cut to size.
void TTextEncoder::Append(std::string& out, std::string_view text, bool keepLineFeeds) const {
    if (Encoding == TEncoding::Cp1252) {
        out += text;
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + 3 * text.size());
    char* q = out.data() + start;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (IsPrintableAscii(c) || (c == '\n' && keepLineFeeds)) {
            *q++ = ch;
            continue;
        }
        const TSequence& s = Shown[c];
        for (unsigned char i = 0; i < s.Length; ++i)
            *q++ = s.Bytes[i];
    }
    out.resize(static_cast<std::size_t>(q - out.data()));
}
