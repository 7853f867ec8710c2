#pragma once

#include <string>
#include <string_view>

// Replaces a file's contents as a whole or not at all: the text goes to a
// temporary file in the same folder, is synced to disk and renamed over the
// file. An existing file keeps its permissions; a symbolic link keeps pointing
// at the replaced file, and a link whose target is missing gets its target.
class TFileReplace {
public:
    // False when anything failed; the file is then as it was and no temporary file is left.
    static bool Write(const std::string& path, std::string_view text);

private:
    static int CreateTemporary(const std::string& path, std::string& tempPath);
    static bool WriteAll(int fd, std::string_view text);
    static void SyncFolder(const std::string& path);
};
