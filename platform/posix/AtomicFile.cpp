#include "AtomicFile.h"

#include "DescriptorWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::array<int, 3> EndingSignals = {SIGINT, SIGTERM, SIGHUP};

// The name that a signal handler removes: written only while those signals are blocked.
char PendingName[PATH_MAX];
std::array<struct sigaction, EndingSignals.size()> PreviousActions{};
std::array<bool, EndingSignals.size()> Caught{};

extern "C" void RemovePendingAndEnd(int signal) {
    ::unlink(PendingName);
    ::raise(signal); // the handler was reset: delivered on return with the default action
}

// Holds SIGINT, SIGTERM and SIGHUP back for the object's life: delivered after it.
class TSignalHold {
public:
    TSignalHold() {
        sigset_t held;
        sigemptyset(&held);
        for (const int s : EndingSignals)
            sigaddset(&held, s);
        sigprocmask(SIG_BLOCK, &held, &Before);
    }
    ~TSignalHold() { sigprocmask(SIG_SETMASK, &Before, nullptr); }
    TSignalHold(const TSignalHold&) = delete;
    TSignalHold& operator=(const TSignalHold&) = delete;

private:
    sigset_t Before{};
};

// Called with the signals held. Signals that the program handles or ignores are left to it.
void RemoveOnSignal(const std::string& name) {
    std::memcpy(PendingName, name.c_str(), name.size() + 1);
    for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = RemovePendingAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        Caught[i] = sigaction(EndingSignals[i], nullptr, &PreviousActions[i]) == 0 &&
                    PreviousActions[i].sa_handler == SIG_DFL &&
                    sigaction(EndingSignals[i], &action, nullptr) == 0;
    }
}

void KeepOnSignal() {
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        if (Caught[i])
            sigaction(EndingSignals[i], &PreviousActions[i], nullptr);
    PendingName[0] = '\0';
}

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// NAME.PID-N.tmp beside the file, NAME shortened where the whole would pass the
// folder's limit for a name.
std::string TemporaryName(const std::string& path, int attempt) {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const long limit = ::pathconf(Folder(path).c_str(), _PC_NAME_MAX);
    const std::size_t longest = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
    const std::string suffix = "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    std::string name = path.substr(start);
    if (name.size() + suffix.size() > longest)
        name.resize(longest > suffix.size() ? longest - suffix.size() : 1);
    return path.substr(0, start) + name + suffix;
}

// The old file's permissions, and its owner and group: root must keep them, another
// user keeps them where the system lets a user give a file away.
bool TakeOver(int fd, const struct stat* old) {
    if (old == nullptr)
        return true;
    const bool owner = old->st_uid == ::geteuid() && old->st_gid == ::getegid();
    if (!owner && ::fchown(fd, old->st_uid, old->st_gid) != 0 && ::geteuid() == 0)
        return false;
    return ::fchmod(fd, old->st_mode & 07777) == 0;
}

bool Fill(int fd, const struct stat* old, std::string_view text) {
    return TakeOver(fd, old) && TDescriptorWrite::All(fd, text) && ::fsync(fd) == 0;
}

// Makes the rename itself durable.
void SyncFolder(const std::string& path) {
    const int fd = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Moves the temporary file over the file, or removes it; errno tells a failure.
bool MoveOver(const std::string& tempPath, const std::string& path) {
    if (std::rename(tempPath.c_str(), path.c_str()) == 0)
        return true;
    const int error = errno;
    ::unlink(tempPath.c_str());
    errno = error;
    return false;
}

enum class TResult { Done, Failed, NoUnnamedFiles };

// The text in a file without a name, named only for its move, with the signals held.
TResult ReplaceUnnamed(const std::string& path, const struct stat* old, std::string_view text) {
#ifdef O_TMPFILE
    const int fd = ::open(Folder(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? TResult::NoUnnamedFiles
                                                                         : TResult::Failed;
    bool ok = Fill(fd, old, text);
    TResult result = ok ? TResult::NoUnnamedFiles : TResult::Failed;
    if (ok) {
        const TSignalHold hold;
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string tempPath = TemporaryName(path, attempt);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                result = MoveOver(tempPath, path) ? TResult::Done : TResult::Failed;
                break;
            }
            if (errno != EEXIST)
                break; // no /proc: given a name the other way
        }
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
#else
    static_cast<void>(path);
    static_cast<void>(old);
    static_cast<void>(text);
    return TResult::NoUnnamedFiles;
#endif
}

int CreateTemporary(const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TemporaryName(path, attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A named temporary file, removed by the ending signals for as long as it has its name.
bool ReplaceNamed(const std::string& path, const struct stat* old, std::string_view text) {
    std::string tempPath;
    int fd = -1;
    {
        const TSignalHold hold;
        fd = CreateTemporary(path, tempPath);
        if (fd >= 0 && tempPath.size() < sizeof PendingName)
            RemoveOnSignal(tempPath);
    }
    if (fd < 0)
        return false;
    bool ok = Fill(fd, old, text);
    ok = ::close(fd) == 0 && ok;
    const int error = errno;
    const TSignalHold hold;
    if (ok) {
        ok = MoveOver(tempPath, path);
    } else {
        ::unlink(tempPath.c_str());
        errno = error;
    }
    KeepOnSignal();
    return ok;
}

} // namespace

bool TAtomicFile::Replace(const std::string& path, std::string_view text) {
    struct stat info {};
    const struct stat* old = ::stat(path.c_str(), &info) == 0 ? &info : nullptr;
    const TResult unnamed = ReplaceUnnamed(path, old, text);
    const bool ok =
        unnamed == TResult::Done || (unnamed == TResult::NoUnnamedFiles && ReplaceNamed(path, old, text));
    if (ok)
        SyncFolder(path);
    return ok;
}
