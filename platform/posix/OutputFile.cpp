#include "OutputFile.h"

#include "AtomicFile.h"
#include "DescriptorWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr int MaxLinks = 40; // as the kernel's limit for one lookup

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The descriptor that a name such as /dev/stdout's /proc/self/fd/1, /dev/fd/N or a
// process substitution's /dev/fd/63 opens again; -1 for any other name.
int DescriptorNamed(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    char real[PATH_MAX];
    if (::realpath(Folder(path).c_str(), real) == nullptr)
        return -1;
    const std::string folder = real;
    if (folder != "/proc/" + std::to_string(::getpid()) + "/fd" && folder != "/proc/self/fd" &&
        folder != "/dev/fd")
        return -1;
    return std::atoi(name.c_str());
}

// Follows the chain of symbolic links from path to a descriptor's name or to the
// first name that is no link, whether that exists or not. False, with errno set,
// when a link cannot be read or the chain is too long.
bool Resolve(std::string& path, int& descriptor) {
    for (int links = 0; links <= MaxLinks; ++links) {
        descriptor = DescriptorNamed(path);
        struct stat info {};
        if (descriptor >= 0 || ::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        char next[PATH_MAX];
        const ssize_t size = ::readlink(path.c_str(), next, sizeof next);
        if (size < 0 || static_cast<std::size_t>(size) >= sizeof next)
            return false;
        const std::string link(next, static_cast<std::size_t>(size));
        const std::size_t slash = path.rfind('/');
        if (link[0] == '/' || slash == std::string::npos)
            path = link;
        else
            path.replace(slash + 1, std::string::npos, link);
    }
    errno = ELOOP;
    return false;
}

} // namespace

TOutputFile::~TOutputFile() {
    Close();
}

TOutputFile::TOpened TOutputFile::Open(const std::string& path, const TFileIdentity& input) {
    Close();
    std::string target = path;
    int descriptor = path == "-" ? STDOUT_FILENO : -1;
    if (descriptor < 0 && !Resolve(target, descriptor))
        return TOpened::Failed;
    if (descriptor >= 0) {
        if (::fcntl(descriptor, F_GETFD) < 0)
            return TOpened::Failed;
        if (TFileIdentity::OfDescriptor(descriptor) == input)
            return TOpened::IsInput;
        Stream = descriptor;
        return TOpened::Ready;
    }
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        if (TFileIdentity::OfPath(target) == input)
            return TOpened::IsInput;
        Replaced = target;
        return TOpened::Ready;
    }
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return TOpened::Failed;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return TOpened::Failed;
    Stream = fd;
    Owned = true;
    return TOpened::Ready;
}

bool TOutputFile::IsTerminal() const {
    return Stream >= 0 && ::isatty(static_cast<int>(Stream)) == 1;
}

bool TOutputFile::Write(std::string_view text) {
    if (Stream >= 0)
        return TDescriptorWrite::All(static_cast<int>(Stream), text);
    if (Replaced.empty()) {
        errno = EBADF;
        return false;
    }
    return TAtomicFile::Replace(Replaced, text);
}

void TOutputFile::Close() {
    if (Owned)
        ::close(static_cast<int>(Stream));
    Stream = -1;
    Owned = false;
    Replaced.clear();
}
