#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where an address stands in a listing. Listing lines that show memory begin
// with the six hex digits of their address ("020A04 Adresse-0001: ..." or
// "020A00: 01 02 ..."); a line holds the bytes from its address up to the
// next line's.
class TListingIndex {
public:
    static constexpr std::ptrdiff_t None = -1;

    // The address that a line begins with: six upper-case hex digits, then ':' or a blank.
    static bool LineAddress(std::string_view line, std::uint32_t& address);
    // The byte that a text cursor at the column (before that character) stands on: in a dump line
    // the byte of the hex cell or character it touches, elsewhere the line's address.
    static bool ByteAt(std::string_view line, std::size_t column, std::uint32_t& address);
    // The line with the highest address not above the given one (the first of
    // equals); None when no line has such an address.
    static std::ptrdiff_t LineHolding(const std::vector<std::string>& lines, std::uint32_t address);
};
