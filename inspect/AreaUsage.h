#pragma once

#include "AddressRange.h"
#include "HexFileData.h"

#include <cstdint>
#include <string_view>
#include <vector>

// How much of an address range the latest build wrote.
//
//   TAreaUsage usage = TAreaUsage::Count(image, {0x20000, 0x201FF});
//   usage.Written;          // bytes some record stored
//   usage.WrittenFF;        // of them, bytes holding 0xFF
//   usage.Unwritten;        // bytes no record stored
//   TAreaUsage::ForAreaTable(image);   // the 21 rows of the area table, in its order
//   TAreaUsage::ByAddress(image);      // the whole window in address order: the areas
//                                      // and, between them, the stretches no area holds
struct TAreaUsage {
    std::string_view Name; // the area's operation name; empty for a plain range
    const char* Title;     // Windows-1252; null for "Texte5", which has no area
    TAddressRange Range;   // {0, 0} when there is no area
    std::uint32_t Written = 0;
    std::uint32_t WrittenFF = 0;
    std::uint32_t Unwritten = 0;
    int Row = 0; // the area table's row (1-based); 0 for a plain range

    bool HasArea() const { return Title != nullptr; }

    static TAreaUsage Count(const THexFileData& image, const TAddressRange& range);
    static std::vector<TAreaUsage> ForAreaTable(const THexFileData& image);
    // Every area with bounds, sorted by address, and plain ranges (no Name, Row 0) for the
    // stretches of the image window before, between and after them: together they cover
    // the window once. "Texte5", which has no area, is not among them.
    static std::vector<TAreaUsage> ByAddress(const THexFileData& image);
};
