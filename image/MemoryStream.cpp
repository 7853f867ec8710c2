#include "MemoryStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t Chunk = std::size_t{16} << 20;

bool Exceeds(std::size_t size) {
    return size > TMemoryStream::MaxSize;
}

// Reads straight into the vector, up to the size hint of a regular file (no copy at all).
bool ReadKnownSize(int fd, std::vector<std::uint8_t>& bytes, std::size_t size) {
    bytes.resize(size);
    std::size_t used = 0;
    while (used < size) {
        const ssize_t got = ::read(fd, bytes.data() + used, size - used);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return true;
}

// Reads the rest of the descriptor in chunks, then appends each to the vector and gives it back
// at once: one copy of every byte, and the peak stays near the input's size plus one chunk.
// Stops as soon as the whole would exceed the limit.
bool AppendRest(int fd, std::vector<std::uint8_t>& bytes, bool& tooLarge) {
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks;
    std::size_t total = 0;
    std::size_t last = Chunk; // bytes in the last chunk
    for (;;) {
        if (last == Chunk) {
            chunks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(Chunk));
            last = 0;
        }
        const ssize_t got = ::read(fd, chunks.back().get() + last, Chunk - last);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        last += static_cast<std::size_t>(got);
        total += static_cast<std::size_t>(got);
        if (Exceeds(bytes.size() + total)) {
            tooLarge = true;
            return false;
        }
    }
    bytes.reserve(bytes.size() + total);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const std::size_t n = i + 1 < chunks.size() ? Chunk : last;
        bytes.insert(bytes.end(), chunks[i].get(), chunks[i].get() + n);
        chunks[i].reset();
    }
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
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                    Load(fd, true, static_cast<std::size_t>(info.st_size));
    ::close(fd);
    return ok;
}

bool TMemoryStream::LoadFromDescriptor(int fd) {
    Clear();
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        const off_t rest = at >= 0 && at < info.st_size ? info.st_size - at : 0;
        return Load(fd, true, static_cast<std::size_t>(rest));
    }
    return Load(fd, false, 0);
}

// The rest of a regular file is read at its known size; whatever else the descriptor gives
// (a pipe, or a file that grew meanwhile) is read in chunks, with the same limit.
bool TMemoryStream::Load(int fd, bool regular, std::size_t rest) {
    bool ok = true;
    if (regular) {
        Oversized = Exceeds(rest);
        ok = !Oversized && ReadKnownSize(fd, Bytes, rest);
    }
    ok = ok && AppendRest(fd, Bytes, Oversized);
    if (!ok) {
        Bytes.clear();
        Bytes.shrink_to_fit();
    }
    return ok;
}

void TMemoryStream::Assign(std::string_view bytes) {
    Bytes.assign(bytes.begin(), bytes.end());
    Pos = 0;
}

void TMemoryStream::Clear() {
    Oversized = false;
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
