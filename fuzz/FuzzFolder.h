#pragma once

#include "FuzzCheck.h"

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

// A folder of a target's own, on a memory file system where there is one: every write
// syncs. Removed when the process ends (the object, not an exit handler, so that the
// path still exists when it is removed).
//
//   const std::filesystem::path& folder = TFuzzFolder::Path("profile-fuzz-");
class TFuzzFolder {
public:
    static const std::filesystem::path& Path(const char* prefix) {
        static const TFuzzFolder folder(prefix);
        return folder.Folder;
    }

    static std::size_t EntryCount(const std::filesystem::path& folder) {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }

    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

private:
    explicit TFuzzFolder(const char* prefix) {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100 && Folder.empty(); ++attempt) {
            const std::filesystem::path name = base / (prefix + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(name, error))
                Folder = name;
        }
        FUZZ_CHECK(!Folder.empty());
    }
    ~TFuzzFolder() {
        std::error_code error;
        std::filesystem::remove_all(Folder, error);
    }

    std::filesystem::path Folder;
};
