#pragma once

#include "AddressRange.h"
#include "DecodeRun.h"

#include <string_view>
#include <vector>

// An AREA argument as x19list and the window's export take it: a row number of the area table, an
// operation name (any case) or all.
//
//   TDecodeRun::TSelection rows{};
//   if (TAreaArgument::Select("UserTexte", rows))        // or "15", "usertexte", "all"
//       export(TAreaArgument::Bounds(rows));
class TAreaArgument {
public:
    // Adds the rows the text names to selected; false when it names none.
    static bool Select(std::string_view text, TDecodeRun::TSelection& selected);
    // The bounds of the selected rows' areas in the table's order; a row without an area (Texte5) has none.
    static std::vector<TAddressRange> Bounds(const TDecodeRun::TSelection& selected);

private:
    static bool ParseRowNumber(std::string_view text, int& row);
};
