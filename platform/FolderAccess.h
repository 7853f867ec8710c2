#pragma once

#include <string>

// Whether the running program may make files in a folder.
class TFolderAccess {
public:
    // path in UTF-8; false for a missing folder and whatever cannot be told.
    static bool IsWritable(const std::string& path);
};
