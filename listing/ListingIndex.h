#pragma once

#include "LineInfo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Where an address stands in a listing, read from the records of its lines (LineInfo.h): a line
// that shows memory holds the bytes from its address up to the next line's.
class TListingIndex {
public:
    static constexpr std::ptrdiff_t None = -1;

    // The byte that a text cursor at the column (before that character) stands on: in a dump line
    // the byte of the hex cell or character it touches (DumpLayout.h), in a stored text's line the
    // byte of the character it stands before (past the text, its terminator), in another line that
    // shows memory its address; false for a line that shows none.
    static bool ByteAt(const TLineInfo& line, std::size_t column, std::uint32_t& address);
    // Where the digits of the address's cell begin in a dump line; None when the line is no dump
    // line or does not show that byte.
    static std::ptrdiff_t CellColumn(const TLineInfo& line, std::uint32_t address);
    // The line with the highest address not above the given one (the first of
    // equals); None when no line has such an address.
    static std::ptrdiff_t LineHolding(const std::vector<TLineInfo>& lines, std::uint32_t address);
};
