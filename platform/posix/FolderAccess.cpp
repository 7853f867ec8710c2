/*
 * Asks access(), which judges by the real user ID, not the effective one.
 */
#include "FolderAccess.h"

#include <unistd.h>

bool TFolderAccess::IsWritable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

bool TFolderAccess::IsFileWritable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}
