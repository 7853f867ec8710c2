#include "ProfileLocation.h"

#include "Dateiname.h"
#include "FileSystemPath.h"
#include "FolderAccess.h"
#include "UserFolders.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& profilePath) {
    std::error_code error;
    return fs::exists(fs::symlink_status(TFileSystemPath::From(profilePath), error));
}

// The profile can be replaced as a whole there: its folder takes the new file, and one already there may
// be written.
bool IsUsable(const std::string& profilePath) {
    const fs::path path = TFileSystemPath::From(profilePath);
    const fs::path parent = path.parent_path();
    const fs::path folder = parent.empty() ? fs::path(".") : parent;
    return TFolderAccess::IsWritable(TFileSystemPath::Text(folder)) &&
           (!Exists(profilePath) || TFolderAccess::IsFileWritable(profilePath));
}

} // namespace

TProfileLocation::TPlace TProfileLocation::ForExecutable(const std::string& exePath) {
    const std::string beside = TDateiName(exePath).ReplaceExt(".INI");
    if (exePath.empty())
        return {beside, false, {}};
    return Choose(beside, IsUsable(beside), TUserFolders::ConfigurationHome(), TUserFolders::Home(),
                  Exists(beside));
}

TProfileLocation::TPlace TProfileLocation::Choose(const std::string& besideExe, bool besideUsable,
                                                  const std::string& configHome, const std::string& home,
                                                  bool besideExists) {
    if (besideUsable)
        return {besideExe, false, {}};
    fs::path folder;
    if (TFileSystemPath::From(configHome).is_absolute())
        folder = TFileSystemPath::From(configHome);
    else if (TFileSystemPath::From(home).is_absolute())
        folder = TFileSystemPath::From(home) / ".config";
    else
        return {besideExe, false, {}};
    const fs::path fileName = TFileSystemPath::From(besideExe).filename();
    return {TFileSystemPath::Text(folder / fileName.stem() / fileName), true, besideExists ? besideExe : ""};
}

bool TProfileLocation::MakeFolder(const std::string& fileName) {
    const fs::path folder = TFileSystemPath::From(fileName).parent_path();
    std::error_code error;
    // The root (with its drive on Windows) is there: only the folders below it are made.
    fs::path made = folder.root_path();
    for (const fs::path& part : folder.relative_path()) {
        made /= part;
        const bool created = fs::create_directory(made, error);
        if (error)
            return false;
        // A folder that already exists yields false without an error, so it keeps its permissions
        // and the loop goes on below it.
        if (created)
            fs::permissions(made, fs::perms::owner_all, error);
        if (error)
            return false;
    }
    return true;
}
