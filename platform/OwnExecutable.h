#pragma once

#include <string>

// The running program's own executable file.
class TOwnExecutable {
public:
    // Its full path (UTF-8); empty when the system does not tell it.
    static std::string Path();
};
