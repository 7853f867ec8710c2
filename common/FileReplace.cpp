#include "FileReplace.h"

#include "AtomicFile.h"

#include <filesystem>
#include <system_error>

namespace {

// The file that a write should replace: the target of a symbolic link, else the path itself.
std::string ResolveTarget(const std::string& path, bool& ok) {
    std::error_code error;
    ok = true;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    ok = !error;
    return target.string();
}

} // namespace

bool TFileReplace::Write(const std::string& path, std::string_view text) {
    bool ok = false;
    const std::string target = ResolveTarget(path, ok);
    return ok && !target.empty() && TAtomicFile::Replace(target, text);
}
