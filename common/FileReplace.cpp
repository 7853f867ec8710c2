#include "FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// The file that a write should replace: the end of a chain of symbolic links,
// whether that file exists yet or not, else the path itself.
std::string ResolveTarget(const std::string& path, bool& ok) {
    constexpr int MaxLinks = 40; // as the kernel's limit for one lookup
    std::filesystem::path target = path;
    std::error_code error;
    for (int links = 0; links <= MaxLinks; ++links) {
        if (!std::filesystem::is_symlink(target, error)) {
            ok = true; // a missing file is written anew
            return target.string();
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
    if (!ok || target.empty())
        return false;
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    std::string tempPath;
    const int fd = CreateTemporary(target, tempPath);
    if (fd < 0)
        return false;
    ok = (!exists || fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, text) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(tempPath.c_str());
        return false;
    }
    SyncFolder(target);
    return true;
}

int TFileReplace::CreateTemporary(const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool TFileReplace::WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

void TFileReplace::SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}
