#include "TextEncoder.h"

#include "Cp1252.h"

TTextEncoder::TTextEncoder(TEncoding encoding) : Encoding(encoding) {
    for (unsigned c = 0x80; c <= 0xFF; ++c) {
        const char16_t u = TCp1252::ToUnicode(static_cast<unsigned char>(c));
        TSequence& s = High[c - 0x80];
        if (u < 0x800) {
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

void TTextEncoder::Append(std::string& out, std::string_view text) const {
    if (Encoding == TEncoding::Cp1252) {
        out += text;
        return;
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* run = p;
        while (p < end && static_cast<unsigned char>(*p) < 0x80)
            ++p;
        out.append(run, p);
        if (p < end) {
            const TSequence& s = High[static_cast<unsigned char>(*p) - 0x80];
            out.append(s.Bytes, s.Length);
            ++p;
        }
    }
}
