#pragma once

#include <cstdint>
#include <iterator>
#include <string>

// Hand-made number formatting for listing lines, so that no line needs a
// printf call per field: each function appends to a reused line buffer.
namespace LineFormat {

inline constexpr char HexDigits[] = "0123456789ABCDEF";

// Upper-case hexadecimal, zero-filled to at least minDigits ("%0*X").
inline void AppendHex(std::string& line, std::uint32_t value, int minDigits) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = HexDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i)
        line += '0';
    while (n > 0)
        line += digits[--n];
}

// Unsigned decimal, zero-filled to at least minDigits ("%0*u").
inline void AppendDec(std::string& line, std::uint32_t value, int minDigits) {
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i)
        line += '0';
    while (n > 0)
        line += digits[--n];
}

// Unsigned decimal in groups of three, "1,234,567" with ',' as the separator.
inline void AppendGrouped(std::string& line, std::uint64_t value, char separator) {
    char reversed[20];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    const std::string digits(std::make_reverse_iterator(reversed + n), std::make_reverse_iterator(reversed));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            line += separator;
        line += digits[i];
    }
}

// An image address as the listings show it: "%06lX".
inline void AppendAddress(std::string& line, std::uint32_t address) {
    AppendHex(line, address, 6);
}

} // namespace LineFormat
