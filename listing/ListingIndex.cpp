/*
 * Recovers image addresses from finished listing lines, for a cursor position or for a search by
 * address. Both lookups rest on LineAddress, so lines it refuses have no address for them either.
 */
#include "ListingIndex.h"

#include "HexDigits.h"

#include <algorithm>

bool TListingIndex::LineAddress(std::string_view line, std::uint32_t& address) {
    if (line.size() < 7 || (line[6] != ':' && line[6] != ' '))
        return false;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const int digit = UpperHexDigitValue(line[i]);
        if (digit < 0)
            return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // The caller's variable changes only on success.
    address = value;
    return true;
}

bool TListingIndex::ByteAt(std::string_view line, std::size_t column, std::uint32_t& address) {
    if (!LineAddress(line, address))
        return false;
    if (line[6] != ':')
        return true;
    // "AAAAAA:" then " XX" a byte, up to eight, then two spaces and the characters when shown.
    std::uint32_t cells = 0;
    // Counting stops at the second of the two blanks before the characters, or at a short line's
    // end.
    while (cells < 8 && 7 + 3 * cells + 2 < line.size() && line[7 + 3 * cells] == ' ' &&
           line[8 + 3 * cells] != ' ')
        ++cells;
    if (cells == 0)
        return true;
    constexpr std::size_t charsColumn = 7 + 3 * 8 + 2;
    std::size_t cell = 0;
    // The characters start at column 33, so column 35 is the third byte; in the hex part column 14
    // gives (14 - 8) / 3 = 2, the third as well.
    if (column >= charsColumn && line.size() > charsColumn)
        cell = column - charsColumn;
    else if (column >= 8)
        cell = (column - 8) / 3;
    // A column past the end falls on the last byte; cells is at least 1 here.
    address += static_cast<std::uint32_t>(std::min<std::size_t>(cell, cells - 1));
    return true;
}

std::ptrdiff_t TListingIndex::LineHolding(const std::vector<std::string>& lines, std::uint32_t address) {
    std::ptrdiff_t best = None;
    std::uint32_t bestAddress = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::uint32_t here = 0;
        if (!LineAddress(lines[i], here) || here > address)
            continue;
        // Lines need not be sorted, so all are looked at; the strict comparison keeps the first of
        // equals.
        if (best == None || here > bestAddress) {
            best = static_cast<std::ptrdiff_t>(i);
            bestAddress = here;
        }
    }
    return best;
}
