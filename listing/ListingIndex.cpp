#include "ListingIndex.h"

#include "DumpLayout.h"

#include <algorithm>

namespace {

// A text line: its address, ": ", then a character for each byte of the text; its terminator has none.
constexpr std::size_t TextColumn = TDumpLayout::AddressDigits + 2;

// The byte of the character a cursor at the column stands before: the first one before the text,
// the terminator after it.
std::uint32_t TextCharAt(std::size_t column, std::uint32_t count) {
    if (column <= TextColumn)
        return 0;
    return static_cast<std::uint32_t>(std::min<std::size_t>(column - TextColumn, count - 1));
}

} // namespace

bool TListingIndex::ByteAt(const TLineInfo& line, std::size_t column, std::uint32_t& address) {
    if (!line.Addressed())
        return false;
    address = line.Address;
    if (line.Kind == TLineInfo::TKind::Dump)
        address += TDumpLayout::CellAt(column, line.Count);
    else if (line.Kind == TLineInfo::TKind::Text && line.Count > 0)
        address += TextCharAt(column, line.Count);
    return true;
}

std::ptrdiff_t TListingIndex::CellColumn(const TLineInfo& line, std::uint32_t address) {
    if (line.Kind != TLineInfo::TKind::Dump || address < line.Address || address - line.Address >= line.Count)
        return None;
    return static_cast<std::ptrdiff_t>(TDumpLayout::CellColumn(address - line.Address));
}

std::ptrdiff_t TListingIndex::LineHolding(const std::vector<TLineInfo>& lines, std::uint32_t address) {
    std::ptrdiff_t best = None;
    std::uint32_t bestAddress = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TLineInfo& line = lines[i];
        if (!line.Addressed() || line.Address > address)
            continue;
        if (best == None || line.Address > bestAddress) {
            best = static_cast<std::ptrdiff_t>(i);
            bestAddress = line.Address;
        }
    }
    return best;
}
