#pragma once

#include <string>
#include <vector>

// The program's command-line arguments (without the program name) as UTF-8:
// on Windows from the wide command line, so that any file name survives,
// not only those of the ANSI code page.
class TProgramArguments {
public:
    static std::vector<std::string> Get(int argc, char** argv);
};
