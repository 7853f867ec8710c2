#pragma once

#include <string>

// The full path of the running program's executable file.
class TExePath {
public:
    // Empty when the system does not tell it.
    static std::string Get();
};
