#pragma once

#include "AreaDiff.h"

#include <cstddef>
#include <vector>

// The runs of changed lines of an area's hunks: a run is a change ('-' or '+') after a line that is none or
// after a hunk's start. Each run's start is given in the area's new listing (its first new line, or, where
// lines were only removed, the line that now stands in their place) and in the area's unified text
// (TDiffText::UnifiedWithKinds: its head, then each hunk's header and lines). The new listing's added lines
// are those the old one does not have.
//
//   const TChangeRuns runs(diff);
//   runs.NewLines();  // {2, 7}: the lines of the new listing where the two changes begin
//   runs.TextLines(); // {6, 12}: the same changes in the unified text
class TChangeRuns {
public:
    TChangeRuns() = default;
    explicit TChangeRuns(const TAreaDiff& diff);

    const std::vector<std::size_t>& NewLines() const { return NewStarts; }
    const std::vector<std::size_t>& TextLines() const { return TextStarts; }
    // The lines of the new listing that the old one does not have, ascending (0-based).
    const std::vector<std::size_t>& Added() const { return AddedLines; }

private:
    std::vector<std::size_t> NewStarts;
    std::vector<std::size_t> TextStarts;
    std::vector<std::size_t> AddedLines;
};
