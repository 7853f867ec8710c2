/*
 * Resolves an AREA argument to rows of the area table and selected rows to address bounds. Select
 * tries "all", then a row number, then the names. Rows count from 1, selection slots from 0.
 */
#include "AreaArgument.h"

#include "AreaTable.h"
#include "Cp1252.h"

bool TAreaArgument::ParseRowNumber(std::string_view text, int& row) {
    // At most two digits, so "015" is refused and row cannot overflow.
    if (text.empty() || text.size() > 2)
        return false;
    row = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        row = row * 10 + (c - '0');
    }
    return row >= 1 && row <= TDecodeRun::AreaCount;
}

bool TAreaArgument::Select(std::string_view text, TDecodeRun::TSelection& selected) {
    if (TCp1252::EqualNoCase(text, "all")) {
        selected.fill(true);
        return true;
    }
    int row = 0;
    if (ParseRowNumber(text, row)) {
        // Sets only this row's flag, so repeated calls accumulate a selection.
        selected[static_cast<std::size_t>(row - 1)] = true;
        return true;
    }
    for (const TAreaRow& entry : AreaTable) {
        if (TCp1252::EqualNoCase(text, entry.Name)) {
            selected[static_cast<std::size_t>(entry.Row - 1)] = true;
            return true;
        }
    }
    return false;
}

std::vector<TAddressRange> TAreaArgument::Bounds(const TDecodeRun::TSelection& selected) {
    std::vector<TAddressRange> bounds;
    // Walking the table, not the selection, gives the bounds table order.
    for (const TAreaRow& row : AreaTable)
        if (selected[static_cast<std::size_t>(row.Row - 1)] && row.Area != nullptr)
            bounds.push_back({row.Area->First, row.Area->Last});
    return bounds;
}
