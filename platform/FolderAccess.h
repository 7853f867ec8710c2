#pragma once

#include <string>

// Whether the running program may make files in a folder, or write a file.
class TFolderAccess {
public:
    // path in UTF-8; false for a missing folder and whatever cannot be told.
    static bool IsWritable(const std::string& path);
    // Whether the running program may write the file at path (UTF-8) without changing it.
    static bool IsFileWritable(const std::string& path);
};
