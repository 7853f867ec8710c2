#pragma once

#include <string>
#include <string_view>

// Replaces a file's contents as a whole or not at all: the text goes to a
// temporary file in the same folder, is flushed to disk and moved over the
// file. An existing file keeps its permissions, and its owner and group where
// the user may give them (root always does). A hard link to the old file keeps
// the old contents. Where the system has files without a name (Linux), the
// temporary file gets one only for its move; on other POSIX systems SIGINT,
// SIGTERM and SIGHUP remove it before they end the program; on Windows it is
// deleted when its handle closes until it is whole, however the program ends.
// Its name fits the file system's limit also when the file's own name is at
// that limit.
class TAtomicFile {
public:
    // False, with errno set where the system gives a cause, when anything failed;
    // the file is then as it was and no temporary file is left.
    static bool Replace(const std::string& path, std::string_view text);
};
