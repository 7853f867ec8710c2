#pragma once

// What the tests need of the system they run on where POSIX and Windows
// differ, and why a case cannot run on Windows (the reason its skip gives).

#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

namespace TestSystem {

#ifdef _WIN32
// A path that names a device instead of a file.
inline constexpr const char* Device = "NUL";
inline constexpr bool HasFifos = false;
inline constexpr const char* NoFifos = "Windows has no FIFOs in its file system";
inline constexpr const char* NoPermissionBits =
    "Windows has no read or write permission bits (only ACLs and the read-only attribute, "
    "which does not stop creating files in a folder)";
inline constexpr const char* NoFileSizeLimit = "Windows has no per-process file size limit";
inline constexpr const char* NoProcFolder = "Windows has no /proc";
inline constexpr const char* NoShell = "a writer in another process is a POSIX shell, which Windows has not";
inline constexpr const char* NoSymlinks =
    "symbolic links on Windows need a privilege (or developer mode) that a test run does not have";

inline bool MakeFifo(const std::string&) {
    return false;
}
inline int ProcessId() {
    return _getpid();
}
#else
inline constexpr const char* Device = "/dev/zero";
inline constexpr bool HasFifos = true;
inline constexpr const char* NoFifos = "";

inline bool MakeFifo(const std::string& path) {
    return ::mkfifo(path.c_str(), 0644) == 0;
}
// Root reads and writes every file and folder, whatever their permission bits say.
inline bool RunsAsRoot() {
    return ::geteuid() == 0;
}
inline constexpr const char* RootIgnoresPermissions =
    "permissions do not bind root; run as an unprivileged user for this case";

// While it lives, no file of the process grows beyond the given size: a write
// past it fails the way a full disk does (EFBIG instead of ENOSPC).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &Old) != 0)
            return;
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = Old;
        small.rlim_cur = bytes;
        Set = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~TFileSizeLimit() {
        if (Set)
            ::setrlimit(RLIMIT_FSIZE, &Old);
        if (OldHandler != SIG_ERR)
            std::signal(SIGXFSZ, OldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool IsSet() const { return Set; }

private:
    rlimit Old{};
    void (*OldHandler)(int) = SIG_ERR;
    bool Set = false;
};

inline int ProcessId() {
    return static_cast<int>(::getpid());
}
#endif

// Why a case that needs the permission bits to bind cannot run here (Windows has none, and
// they do not bind root); null where it can.
//   if (const char* why = TestSystem::PermissionsDoNotBind()) GTEST_SKIP() << why;
inline const char* PermissionsDoNotBind() {
#ifdef _WIN32
    return NoPermissionBits;
#else
    return RunsAsRoot() ? RootIgnoresPermissions : nullptr;
#endif
}

} // namespace TestSystem
