#pragma once

#include <cstddef>
#include <cstdint>

// Where things stand in a dump line, the one place that knows it: the address, ':', a cell
// " XX" for each byte (up to eight, the line padded to eight), then, with the characters shown,
// two blanks and a character for each byte.
//
//   "020000: 41 42 -- 44 45 46 47 48  AB DEFGH"
//    0      8  11                    33
class TDumpLayout {
public:
    static constexpr std::uint32_t BytesPerLine = 8;
    static constexpr std::size_t AddressDigits = 6;
    static constexpr std::size_t CellWidth = 3; // a blank and two digits
    static constexpr std::size_t CellsEnd = AddressDigits + 1 + CellWidth * BytesPerLine;
    static constexpr std::size_t CharsColumn = CellsEnd + 2;

    // Where the digits of the line's cell (0 for its first byte) begin.
    static constexpr std::size_t CellColumn(std::uint32_t cell) {
        return AddressDigits + 2 + CellWidth * cell;
    }
    // The text of the cells [first, first + count): from the first one's digits to the last one's.
    static constexpr std::size_t CellsLength(std::uint32_t count) { return CellWidth * count - 1; }
    // The cell that a text cursor at the column (before that character) stands on in a line of that
    // many cells: the cell whose digits or following blank it touches, or whose character; the
    // first one before the cells, the last one after them.
    static std::uint32_t CellAt(std::size_t column, std::uint32_t cells);
};
