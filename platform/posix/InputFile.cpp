#include "InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

TInputFile::~TInputFile() {
    Close();
}

bool TInputFile::OpenRegular(const std::string& path) {
    Close();
    // O_NONBLOCK: opening a FIFO without a writer must not hang; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    Fd = fd;
    Owned = true;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return false;
    }
    Size = static_cast<std::size_t>(info.st_size);
    return true;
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
}
