#pragma once

#include <string>

// Whether the file's text builds an image of the user software without a report:
// a file still being written, or broken, does not. Reports are kept, not shown.
class TBuildCheck {
public:
    // False with the first report's text (Windows-1252) when the build did not succeed.
    static bool Builds(const std::string& path, std::string& why);
};
