#include "InputCheck.h"

#include <filesystem>
#include <fstream>
#include <system_error>

std::string TInputCheck::Problem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(fs::u8path(path), error);
    if (path.empty() || status.type() == fs::file_type::not_found)
        return "no such file";
    if (error)
        return "cannot be read";
    if (status.type() == fs::file_type::directory)
        return "is a folder";
    if (status.type() != fs::file_type::regular)
        return "is not a regular file";
    std::ifstream in(fs::u8path(path), std::ios::binary);
    return in ? std::string() : "cannot be read";
}
