/*
 * Tells a regular file by its device and inode, the same pair through any link or spelling.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

namespace {

TFileIdentity OfRegular(const struct stat& info) {
    // Directories, devices and pipes get the default identity, as a failed stat does.
    if (!S_ISREG(info.st_mode))
        return {};
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

} // namespace

TFileIdentity TFileIdentity::OfPath(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? OfRegular(info) : TFileIdentity();
}

TFileIdentity TFileIdentity::OfDescriptor(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? OfRegular(info) : TFileIdentity();
}
