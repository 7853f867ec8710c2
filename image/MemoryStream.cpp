#include "MemoryStream.h"

#include "InputFile.h"

#include <cstring>

namespace {

// Reads straight into the vector; the size hint saves any copy for a regular file.
bool ReadAll(TInputFile& file, std::vector<std::uint8_t>& bytes, std::size_t sizeHint) {
    bytes.resize(sizeHint + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const std::ptrdiff_t got = file.Read(bytes.data() + used, bytes.size() - used);
        if (got == 0)
            break;
        if (got < 0) {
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
    TInputFile file;
    return file.OpenRegular(path) && ReadAll(file, Bytes, file.SizeHint());
}

bool TMemoryStream::LoadFromDescriptor(int fd) {
    Clear();
    TInputFile file;
    return file.OpenDescriptor(fd) && ReadAll(file, Bytes, 1 << 16);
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
