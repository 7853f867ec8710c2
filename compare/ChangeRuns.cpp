#include "ChangeRuns.h"

#include "DiffText.h"

// Walks the hunks along both texts: in the new listing a context line and an added line take a place, a
// removed line does not; in the unified text every line does, and each hunk's header before them.
TChangeRuns::TChangeRuns(const TAreaDiff& diff) {
    if (!diff.Differs)
        return;
    std::size_t text = TDiffText::HeadLines;
    for (const THunk& hunk : diff.Hunks) {
        ++text;
        std::size_t line = hunk.NewStart > 0 ? hunk.NewStart - 1 : 0;
        bool inChange = false;
        for (const TDiffLine& diffLine : hunk.Lines) {
            const bool change = diffLine.Mark != ' ';
            if (change && !inChange) {
                NewStarts.push_back(line);
                TextStarts.push_back(text);
            }
            inChange = change;
            if (diffLine.Mark == '+')
                AddedLines.push_back(line);
            if (diffLine.Mark != '-')
                ++line;
            ++text;
        }
    }
}
