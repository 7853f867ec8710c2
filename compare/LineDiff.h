#pragma once

#include "AreaDiff.h"

#include <cstddef>
#include <string>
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
//   std::vector<THunk> hunks = TLineDiff::Hunks(oldLines, newLines, 3);
class TLineDiff {
public:
    enum class TOp : char { Same = ' ', Removed = '-', Added = '+' };
    struct TEdit {
        TOp Op;
        std::size_t Old; // index into the old lines (Same, Removed)
        std::size_t New; // index into the new lines (Same, Added)
    };

    static std::vector<TEdit> Edits(const std::vector<std::string>& oldLines,
                                    const std::vector<std::string>& newLines);
    // Unified hunks with `context` lines of context around each change.
    static std::vector<THunk> Hunks(const std::vector<std::string>& oldLines,
                                    const std::vector<std::string>& newLines, std::size_t context);
    static std::vector<THunk> Hunks(const std::vector<TEdit>& edits, const std::vector<std::string>& oldLines,
                                    const std::vector<std::string>& newLines, std::size_t context);
    // The address that a listing line begins with ("020A00 ...", "040000: ..."), if any.
    static bool LineAddress(const std::string& line, std::uint32_t& address);
};
