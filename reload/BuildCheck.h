#pragma once

#include <cstddef>
#include <string>

// Whether the file's text builds an image of the user software without a report: a file still being
// written, or broken, does not. Reports are kept, not shown.
class TBuildCheck {
public:
    enum TResult {
        Builds,  // a whole section, built without a report
        Unended, // built without a report, but its section stops at the end of the text: still being written
        Fails,   // a report; why holds its text
    };
    // The first report's text (Windows-1252) in why when the build did not succeed, and the line of the file
    // (from 1) where it stopped; 0 where no line is to blame.
    static TResult Check(const std::string& path, std::string& why, std::size_t& line);
};
