/*
 * Converts UTF-16 to Windows-1252 bytes and compares texts without regard to case, accented
 * letters included, by folding both sides byte by byte.
 */
#include "Cp1252.h"

#include <cstddef>

char TCp1252::FromUnicode(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    // Only 0x80 to 0x9F differ from Unicode, so the index in High plus 0x80 is the byte: U+20AC at
    // index 0 gives 0x80.
    for (std::size_t i = 0; i < std::size(High); ++i) {
        if (High[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::string TCp1252::FromUtf16(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char16_t u : text)
        result += FromUnicode(u);
    return result;
}

unsigned char TCp1252::Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    // 0xD7 is the multiplication sign; adding 0x20 would turn it into the division sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: // S caron
    case 0x8C: // OE
    case 0x8E: // Z caron
        return static_cast<unsigned char>(c + 0x10);
    case 0x9F: // Y diaeresis
        return 0xFF;
    default:
        return c;
    }
}

bool TCp1252::EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
