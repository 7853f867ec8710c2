#pragma once

#include <string>
#include <string_view>

// Writes a file the program keeps (a profile) as -o writes an export (OutputFile.h):
// a regular file is replaced as a whole or not at all (AtomicFile.h), at the end of
// its chain of symbolic links, and a link whose target is missing gets its target; a
// device or FIFO that the name reaches is written as it is, never replaced.
class TFileReplace {
public:
    // False when anything failed; a regular file is then as it was and no temporary file is left.
    static bool Write(const std::string& path, std::string_view text);
};
