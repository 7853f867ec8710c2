/*
 * Turns a row selection into inclusive address ranges and answers queries on them; the flag for a
 * range around an address, which listing rows resets, silences the area queries.
 */
#include "ListedRanges.h"

#include "AreaTable.h"

#include <algorithm>

void TListedRanges::ListRows(const TDecodeRun::TSelection& rows) {
    Covered.clear();
    IsAround = false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const TAreaBounds* area = AreaTable[i].Area; rows[i] && area != nullptr)
            Covered.push_back({area->First, area->Last});
}

bool TListedRanges::Holds(std::uint32_t address) const {
    return std::any_of(Covered.begin(), Covered.end(), [address](const TAddressRange& range) {
        return range.First <= address && address <= range.Last;
    });
}

int TListedRanges::WholeArea() const {
    if (IsAround || Covered.empty())
        return 0;
    const TAddressRange& first = Covered.front();
    // Row numbers count from 1, so the table index is one less and 0 stays free for no row; both
    // ends must match, so part of an area gives 0.
    const int row = AreaRowHolding(first.First);
    const TAreaBounds* area = row > 0 ? AreaTable[std::size_t(row - 1)].Area : nullptr;
    return area != nullptr && area->First == first.First && area->Last == first.Last ? row : 0;
}

std::string_view TListedRanges::AreaName(const TDecodeRun::TSelection& rows) const {
    const auto row = std::find(rows.begin(), rows.end(), true);
    return row != rows.end() && !IsAround ? AreaTable[std::size_t(row - rows.begin())].Name
                                          : std::string_view();
}
