#include "MemoryStream.h"

#include "InputFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t Chunk = std::size_t{16} << 20;

bool Exceeds(std::size_t size) {
    return size > TMemoryStream::MaxSize;
}

// Reads straight into the vector, up to the known size of a regular file (no copy at all).
bool ReadKnownSize(TInputFile& file, TMemoryStream::TBytes& bytes, std::size_t size) {
    bytes.resize(size);
    std::size_t used = 0;
    while (used < size) {
        const std::ptrdiff_t got = file.Read(bytes.data() + used, size - used);
        if (got == 0)
            break;
        if (got < 0)
            return false;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return true;
}

// Reads the rest of the file in chunks, then appends each to the vector and gives it back
// at once: one copy of every byte, and the peak stays near the input's size plus one chunk.
// Stops as soon as the whole would exceed the limit. A small read comes first, so that a
// file already read to its end costs no chunk: on Windows a read makes every page of the
// buffer it is given present, even when nothing comes.
bool AppendRest(TInputFile& file, TMemoryStream::TBytes& bytes, bool& tooLarge) {
    std::uint8_t probe[4096];
    const std::ptrdiff_t first = file.Read(probe, sizeof probe);
    if (first <= 0)
        return first == 0;
    if (Exceeds(bytes.size() + static_cast<std::size_t>(first))) {
        tooLarge = true;
        return false;
    }
    bytes.insert(bytes.end(), probe, probe + first);
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks;
    std::size_t total = 0;
    std::size_t last = Chunk; // bytes in the last chunk
    for (;;) {
        if (last == Chunk) {
            chunks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(Chunk));
            last = 0;
        }
        const std::ptrdiff_t got = file.Read(chunks.back().get() + last, Chunk - last);
        if (got == 0)
            break;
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
    TInputFile file;
    return file.OpenRegular(path) && Load(file);
}

bool TMemoryStream::LoadFromFileOrPipe(const std::string& path) {
    Clear();
    TInputFile file;
    return file.OpenFileOrPipe(path) && Load(file);
}

bool TMemoryStream::LoadFromDescriptor(int fd) {
    Clear();
    TInputFile file;
    return file.OpenDescriptor(fd) && Load(file);
}

// What a regular file holds is read at its known size; whatever else comes (a pipe,
// or a file that grew meanwhile) is read in chunks, with the same limit.
bool TMemoryStream::Load(TInputFile& file) {
    Oversized = Exceeds(file.SizeHint());
    const bool ok =
        !Oversized && ReadKnownSize(file, Bytes, file.SizeHint()) && AppendRest(file, Bytes, Oversized);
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

std::size_t TMemoryStream::LineNumber(std::size_t position) const {
    const std::size_t end = std::min(position, Bytes.size());
    const std::uint8_t* bytes = Bytes.data();
    return static_cast<std::size_t>(std::count(bytes, bytes + end, std::uint8_t{'\n'})) + 1;
}
