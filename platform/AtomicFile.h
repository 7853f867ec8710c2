#pragma once

#include <string>
#include <string_view>

// Replaces a file's contents as a whole or not at all: the text goes to a
// temporary file in the same folder, is flushed to disk and moved over the
// file. An existing file keeps its permissions.
class TAtomicFile {
public:
    // False when anything failed; the file is then as it was and no temporary file is left.
    static bool Replace(const std::string& path, std::string_view text);
};
