#pragma once

#include "AreaDiff.h"
#include "CompareRun.h"
#include "LoadChanges.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Changes between two loads made by hand: hunks, differing areas, and the changes they add up to.
namespace LoadChangesFixture {

// A hunk of the new listing from its 1-based start and its lines' marks (' ', '-', '+').
inline THunk Hunk(std::size_t newStart, const std::string& marks) {
    THunk hunk;
    hunk.NewStart = newStart;
    for (const char mark : marks)
        hunk.Lines.push_back({mark, "line"});
    return hunk;
}

inline TAreaDiff Differing(int row, std::vector<THunk> hunks = {}) {
    TAreaDiff diff;
    diff.Row = row;
    diff.Differs = true;
    diff.Hunks = std::move(hunks);
    return diff;
}

inline TLoadChanges WithAreas(const std::vector<TAreaDiff>& areas) {
    TCompareRun::TResult result;
    result.Compared = true;
    result.Areas = areas;
    return TLoadChanges(result);
}

} // namespace LoadChangesFixture
