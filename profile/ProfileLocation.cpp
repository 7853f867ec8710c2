#include "ProfileLocation.h"

#include "Dateiname.h"
#include "FileSystemPath.h"
#include "FolderAccess.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A profile lies there already, or one can be made there.
bool IsUsable(const std::string& profilePath) {
    std::error_code error;
    const fs::path path = TFileSystemPath::From(profilePath);
    if (fs::exists(fs::symlink_status(path, error)))
        return true;
    const fs::path parent = path.parent_path();
    const fs::path folder = parent.empty() ? fs::path(".") : parent;
    return TFolderAccess::IsWritable(TFileSystemPath::Text(folder));
}

} // namespace

TProfileLocation::TPlace TProfileLocation::ForExecutable(const std::string& exePath) {
    const std::string beside = TDateiName(exePath).ReplaceExt(".INI");
    if (exePath.empty())
        return {beside, false};
    return Choose(beside, IsUsable(beside), Environment("XDG_CONFIG_HOME"), Environment("HOME"));
}

TProfileLocation::TPlace TProfileLocation::Choose(const std::string& besideExe, bool besideUsable,
                                                  const std::string& configHome, const std::string& home) {
    if (besideUsable)
        return {besideExe, false};
    fs::path folder;
    if (TFileSystemPath::From(configHome).is_absolute())
        folder = TFileSystemPath::From(configHome);
    else if (TFileSystemPath::From(home).is_absolute())
        folder = TFileSystemPath::From(home) / ".config";
    else
        return {besideExe, false};
    const fs::path fileName = TFileSystemPath::From(besideExe).filename();
    return {TFileSystemPath::Text(folder / fileName.stem() / fileName), true};
}

bool TProfileLocation::MakeFolder(const std::string& fileName) {
    const fs::path folder = TFileSystemPath::From(fileName).parent_path();
    std::error_code error;
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        const bool created = fs::create_directory(made, error);
        if (error)
            return false;
        if (created)
            fs::permissions(made, fs::perms::owner_all, error);
        if (error)
            return false;
    }
    return true;
}
