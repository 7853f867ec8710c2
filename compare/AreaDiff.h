#pragma once

#include "AddressRange.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One line of a hunk: ' ' context, '-' only in the old listing, '+' only in the new one.
struct TDiffLine {
    char Mark;
    std::string Text; // the listing line, Windows-1252
    // A removed or added dump line's cells whose byte the other file holds otherwise (bit i for the
    // line's i-th byte), by the two images' bytes; 0 for any other line.
    std::uint8_t ChangedCells = 0;
};

// A unified hunk. Starts are 1-based line numbers within the area's listing
// (0 when the side has no line in the hunk); Address is that of the hunk's
// first listing line that begins with one.
struct THunk {
    std::size_t OldStart = 0;
    std::size_t OldCount = 0;
    std::size_t NewStart = 0;
    std::size_t NewCount = 0;
    bool HasAddress = false;
    std::uint32_t Address = 0;
    std::vector<TDiffLine> Lines;
};

// What the comparison found in one row of the area table.
struct TAreaDiff {
    int Row = 0;           // 1-based row of the area table; 0 for a range
    TAddressRange Range{}; // the range's bounds when Row is 0
    bool Differs = false;
    std::size_t BytesChanged = 0; // within the area's bounds
    std::size_t LinesRemoved = 0;
    std::size_t LinesAdded = 0;
    bool OldEnded = false; // the listing was ended by a read outside the image window
    bool NewEnded = false;
    std::vector<THunk> Hunks;

    std::size_t LinesChanged() const { return LinesRemoved + LinesAdded; }
    // The changed bytes of the areas, as the total of x19list --diff --stat says and the window counts.
    static std::size_t TotalBytes(const std::vector<TAreaDiff>& diffs) {
        std::size_t bytes = 0;
        for (const TAreaDiff& diff : diffs)
            bytes += diff.BytesChanged;
        return bytes;
    }
};
