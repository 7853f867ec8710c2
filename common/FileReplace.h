#pragma once

#include <string>
#include <string_view>

// Replaces a file's contents as a whole or not at all (AtomicFile.h). A
// symbolic link keeps pointing at the replaced file, and a link whose target
// is missing gets its target.
class TFileReplace {
public:
    // False when anything failed; the file is then as it was and no temporary file is left.
    static bool Write(const std::string& path, std::string_view text);
};
