#pragma once

#include "AreaDiff.h"
#include "ListingLines.h"
#include "PageAllocator.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The line diff of two listings of one area.
//
// Lines that carry the same address (or follow the same addressed line at the
// same distance) and read the same in both listings are common; those anchors
// always form a common subsequence, since both listings run through their
// addresses in the same order. Dumps and bus tables therefore align by address
// without a search. What lies between two anchors (a text that grew, texts that
// moved) goes through a real shortest-edit-script diff (dtl), which finds the
// common lines that remain.
//
//   TLineDiff differ;                                     // keeps its buffers
//   std::vector<THunk> hunks = differ.Hunks(oldLines, newLines, 3);
class TLineDiff {
public:
    using TLines = TListingLines;

    enum class TOp : char { Same = ' ', Removed = '-', Added = '+' };
    struct TEdit {
        TOp Op;
        std::uint32_t Old; // index into the old lines (Same, Removed)
        std::uint32_t New; // index into the new lines (Same, Added)
    };
    using TEdits = std::vector<TEdit, TPageAllocator<TEdit>>;
    // Where a line stands in its listing: the run of rising addresses it belongs
    // to (a dump before a table starts over at the area's first address), the
    // address it carries or follows, and how many lines it follows that address by.
    struct TKey {
        std::uint32_t Segment = 0;
        std::uint32_t Address = 0;
        std::uint32_t After = 0;
    };

    const TEdits& Edits(const TLines& oldLines, const TLines& newLines);
    // Unified hunks with `context` lines of context around each change.
    std::vector<THunk> Hunks(const TLines& oldLines, const TLines& newLines, std::size_t context);
    static std::vector<THunk> Hunks(const TEdits& edits, const TLines& oldLines, const TLines& newLines,
                                    std::size_t context);

private:
    TEdits EditList;
};
