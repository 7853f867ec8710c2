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

void TTextEncoder::Append(std::string& out, std::string_view text, bool keepLineFeeds) const {
    if (Encoding == TEncoding::Cp1252) {
        out += text;
        return;
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* run = p;
        while (p < end && IsPrintableAscii(static_cast<unsigned char>(*p)))
            ++p;
        out.append(run, p);
        if (p == end)
            break;
        const unsigned char c = static_cast<unsigned char>(*p++);
        if (c == '\n' && keepLineFeeds) {
            out += '\n';
            continue;
        }
        const TSequence& s = Shown[c];
        out.append(s.Bytes, s.Length);
    }
}
