#include "MemoryStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ReadAll(int fd, std::vector<std::uint8_t>& bytes, std::size_t sizeHint) {
    bytes.clear();
    bytes.reserve(sizeHint);
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            bytes.clear();
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

} // namespace

bool TMemoryStream::LoadFromFile(const std::string& path) {
    Clear();
    // O_NONBLOCK: opening a FIFO without a writer must not hang; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok)
        ok = ReadAll(fd, Bytes, static_cast<std::size_t>(info.st_size));
    ::close(fd);
    return ok;
}

bool TMemoryStream::LoadFromDescriptor(int fd) {
    Clear();
    return ReadAll(fd, Bytes, 1 << 20);
}

void TMemoryStream::Assign(std::string_view bytes) {
    Bytes.assign(bytes.begin(), bytes.end());
    Pos = 0;
}

void TMemoryStream::Clear() {
    Bytes.clear();
    Bytes.shrink_to_fit();
    Pos = 0;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    const std::size_t n = count < Bytes.size() - Pos ? count : Bytes.size() - Pos;
    if (n > 0)
        std::memcpy(buffer, Bytes.data() + Pos, n);
    Pos += n;
    return n;
}
