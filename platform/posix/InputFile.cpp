#include "InputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

TInputFile::~TInputFile() {
    Close();
}

bool TInputFile::OpenRegular(const std::string& path) {
    return Open(path, false);
}

bool TInputFile::OpenFileOrPipe(const std::string& path) {
    return Open(path, true);
}

bool TInputFile::Open(const std::string& path, bool pipes) {
    Close();
    // O_NONBLOCK: opening a FIFO without a writer must not hang.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    Fd = fd;
    Owned = true;
    struct stat info {};
    const bool read = ::fstat(fd, &info) == 0;
    const bool pipe = read && pipes && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
    if (!read || !(S_ISREG(info.st_mode) || pipe)) {
        Close();
        return false;
    }
    Size = pipe ? 0 : static_cast<std::size_t>(info.st_size);
    AwaitWriter = pipe;
    return true;
}

// The first read of a pipe opened without waiting: a writer that is there (even one that has
// not written yet) is then waited for as a pipe is read; one that has not opened its end yet
// is given WriterWait to come.
std::ptrdiff_t TInputFile::ReadFirst(void* buffer, std::size_t count) {
    bool waited = false;
    for (;;) {
        const ssize_t got = ::read(Fd, buffer, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0 && !waited) { // no writer yet
            pollfd writer{Fd, POLLIN, 0};
            ::poll(&writer, 1, WriterWaitMs);
            waited = true;
            continue;
        }
        if (got < 0 && errno != EAGAIN)
            return -1;
        // Bytes, the end, or a writer that has not written yet: from here on a plain blocking read.
        AwaitWriter = false;
        if (::fcntl(Fd, F_SETFL, ::fcntl(Fd, F_GETFL) & ~O_NONBLOCK) != 0)
            return -1;
        return got < 0 ? Read(buffer, count) : got;
    }
}

bool TInputFile::OpenDescriptor(int fd) {
    Close();
    Fd = fd;
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        Size = at >= 0 && at < info.st_size ? static_cast<std::size_t>(info.st_size - at) : 0;
    }
    return fd >= 0;
}

std::ptrdiff_t TInputFile::Read(void* buffer, std::size_t count) {
    if (AwaitWriter)
        return ReadFirst(buffer, count);
    for (;;) {
        const ssize_t got = ::read(Fd, buffer, count);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

void TInputFile::Close() {
    if (Owned)
        ::close(Fd);
    Fd = -1;
    Owned = false;
    Size = 0;
    AwaitWriter = false;
}
