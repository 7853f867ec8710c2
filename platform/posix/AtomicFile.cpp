/*
 * Writes the text to a new file beside the target, gives it the target's permissions, flushes it
 * and renames it over the target, then flushes the folder. The rename comes last, so a failure
 * before it leaves the target untouched and only the temporary file to remove.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

int CreateTemporary(const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Beside the target, because rename cannot cross file systems; for a.ini and process 42
        // the first try is a.ini.42-0.tmp.
        tempPath = path + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        // write may take only part of the text; the rest goes round again.
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

bool TAtomicFile::Replace(const std::string& path, std::string_view text) {
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    std::string tempPath;
    const int fd = CreateTemporary(path, tempPath);
    if (fd < 0)
        return false;
    bool ok = (!exists || fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, text) && fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failure.
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(tempPath.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}
