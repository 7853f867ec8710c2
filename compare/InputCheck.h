#pragma once

#include <string>

// Why a compiler output file cannot be loaded, in words for a report:
// "no such file", "is a folder", "is not a regular file", "cannot be read";
// empty when it can be read.
class TInputCheck {
public:
    static std::string Problem(const std::string& path);
};
