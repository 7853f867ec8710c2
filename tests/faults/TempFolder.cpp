/*
 * Makes a private folder for one test, writes and reads files in it as raw bytes, and deletes the
 * whole tree when the object dies.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

TTempFolder::TTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "disassembler-faults-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern must be writable and holds the
    // real name only after this call.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    Folder = pattern;
}

TTempFolder::~TTempFolder() {
    std::error_code error;
    // Deleting entries needs owner rights on the folder, which a test may have removed. The
    // error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(Folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(Folder, error);
}

std::string TTempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path path = File(name);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

std::string TTempFolder::Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
