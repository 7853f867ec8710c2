// Preloaded into x19list by the tests: stands in for a signal that comes while an
// output file is written. The first flush of a regular file to disk raises the
// signal X19_TEST_SIGNAL names; with X19_TEST_NO_UNNAMED set, a file without a
// name is refused, as by a file system that has none.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>

namespace {

bool Refused(int flags) {
    const char* refuse = std::getenv("X19_TEST_NO_UNNAMED");
    return (flags & O_TMPFILE) == O_TMPFILE && refuse != nullptr && *refuse != '\0';
}

template <typename TOpen> int Open(const char* name, const char* path, int flags, mode_t mode) {
    if (Refused(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const auto real = reinterpret_cast<TOpen>(dlsym(RTLD_NEXT, name));
    return real(path, flags, mode);
}

} // namespace

extern "C" {

int fsync(int fd) {
    struct stat info {};
    const char* signal = std::getenv("X19_TEST_SIGNAL");
    if (signal != nullptr && fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        raise(std::atoi(signal));
    const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return Open<int (*)(const char*, int, ...)>("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return Open<int (*)(const char*, int, ...)>("open64", path, flags, mode);
}
}
