#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A folder of its own under the system's temporary folder, removed with
// everything in it when the object goes.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }
    std::filesystem::path File(std::string_view name) const { return Folder / name; }
    // Writes the bytes to a file of the folder and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    static std::string Read(const std::filesystem::path& path);

private:
    std::filesystem::path Folder;
};
