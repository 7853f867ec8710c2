/*
 * Makes a folder with a random name under the system's temporary directory, writes and reads files
 * as raw bytes, and deletes the folder with its contents on destruction. The constructor either
 * sets Folder to a directory it has just created itself or throws.
 */
#include "TempFolder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

TTempFolder::TTempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && Folder.empty(); ++attempt) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("disassembler-tests-" + std::to_string(random()));
        std::error_code error;
        // An existing name makes create_directory return false, so a folder left by another run is
        // not adopted; the loop tries the next random number.
        if (std::filesystem::create_directory(folder, error))
            Folder = folder;
    }
    if (Folder.empty())
        throw std::runtime_error("cannot make a temporary folder");
}

TTempFolder::~TTempFolder() {
    std::error_code error;
    // Restores owner access that a test may have taken away, since remove_all could not empty the
    // folder without it. The error code overloads report failures without throwing, as a
    // destructor must not throw.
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
