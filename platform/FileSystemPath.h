#pragma once

#include <filesystem>
#include <string>

// Paths inside the program are text: the file system's own bytes on POSIX,
// UTF-8 on Windows. std::filesystem takes and gives them in its own form
// (wide characters on Windows); these two convert at that edge.
class TFileSystemPath {
public:
    static std::filesystem::path From(const std::string& text);
    static std::string Text(const std::filesystem::path& path);
};
