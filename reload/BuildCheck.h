#pragma once

#include "ErrorReport.h"

#include <cstddef>
#include <string>

// Whether the file's text builds an image of the user software without a report: a file still being
// rewritten, or broken, does not, and the window keeps its last good listing.
class TBuildCheck {
public:
    enum TResult {
        Builds,
        Unended, // built without a report, but its section stops at the end of the text: still being written
        Fails,   // a report; why holds it
        Unreadable, // the file could not be read
    };
    // Why a build failed: the first report, and the line of the file (from 1) where it stopped; 0 where no
    // line is to blame.
    struct TWhy {
        TErrorReport::TShown Report;
        std::size_t Line = 0;
    };
    static TResult Check(const std::string& path, TWhy& why);
};
