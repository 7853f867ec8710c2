/*
 * Turns a cursor column into a cell index: column 14 gives (14 - 8) / 3 = 2, clamped to the line's
 * cells.
 */
#include "DumpLayout.h"

std::uint32_t TDumpLayout::CellAt(std::size_t column, std::uint32_t cells) {
    std::size_t cell = 0;
    if (column >= CharsColumn)
        cell = column - CharsColumn;
    else if (column >= CellColumn(0))
        cell = (column - CellColumn(0)) / CellWidth;
    return cells == 0 ? 0 : static_cast<std::uint32_t>(cell < cells ? cell : cells - 1);
}
