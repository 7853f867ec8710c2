#include "MemoryStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads straight into the vector; the size hint saves any copy for a regular file.
bool ReadAll(int fd, std::vector<std::uint8_t>& bytes, std::size_t sizeHint) {
    bytes.resize(sizeHint + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            bytes.clear();
            return false;
        }
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return true;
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
    return ReadAll(fd, Bytes, 1 << 16);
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
