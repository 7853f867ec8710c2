#pragma once

#include "PageAllocator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TInputFile;

// A whole file held in memory, read with a position like a file.
class TMemoryStream {
public:
    // The largest input taken: far above any real compiler output file. Anything larger is
    // refused before it is read whole, so that no input can use up the memory.
    static constexpr std::size_t MaxSize = std::size_t{1} << 30;
    // Read into, so not zeroed first.
    using TBytes = std::vector<std::uint8_t, TPageAllocator<std::uint8_t>>;

    // Loads a regular file; anything else (missing, unreadable, a folder, a FIFO,
    // a device) or a file over MaxSize leaves the stream empty and gives false.
    bool LoadFromFile(const std::string& path);
    // Also takes a pipe or FIFO given by its name, read as standard input is.
    bool LoadFromFileOrPipe(const std::string& path);
    // Reads the descriptor to its end (standard input for "-"), with the same limit.
    bool LoadFromDescriptor(int fd);
    // The latest load was refused because the input exceeds MaxSize.
    bool TooLarge() const { return Oversized; }
    void Assign(std::string_view bytes);
    void Clear();

    void Seek(std::size_t position) { Pos = position < Bytes.size() ? position : Bytes.size(); }
    std::size_t Read(void* buffer, std::size_t count);
    std::size_t Position() const { return Pos; }

    std::size_t Size() const { return Bytes.size(); }
    const std::uint8_t* Memory() const { return Bytes.data(); }
    // The 1-based line that holds the position (a position past the end: the last line).
    std::size_t LineNumber(std::size_t position) const;

private:
    bool Load(TInputFile& file);

    TBytes Bytes;
    bool Oversized = false;
    std::size_t Pos = 0;
};
