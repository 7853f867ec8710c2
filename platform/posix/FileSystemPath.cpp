/*
 * Passes the bytes through unchanged, since POSIX paths are plain bytes.
 */
#include "FileSystemPath.h"

std::filesystem::path TFileSystemPath::From(const std::string& text) {
    return std::filesystem::path(text);
}

std::string TFileSystemPath::Text(const std::filesystem::path& path) {
    return path.string();
}
