#include "FileReplace.h"

#include "AtomicFile.h"
#include "FileSystemPath.h"

#include <filesystem>
#include <system_error>

namespace {

// The file that a write should replace: the end of a chain of symbolic links,
// whether that file exists yet or not, else the path itself.
std::string ResolveTarget(const std::string& path, bool& ok) {
    constexpr int MaxLinks = 40; // as the kernel's limit for one lookup
    std::filesystem::path target = TFileSystemPath::From(path);
    std::error_code error;
    for (int links = 0; links <= MaxLinks; ++links) {
        if (!std::filesystem::is_symlink(target, error)) {
            ok = true; // a missing file is written anew
            return TFileSystemPath::Text(target);
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    ok = false;
    return {};
}

} // namespace

bool TFileReplace::Write(const std::string& path, std::string_view text) {
    bool ok = false;
    const std::string target = ResolveTarget(path, ok);
    return ok && !target.empty() && TAtomicFile::Replace(target, text);
}
