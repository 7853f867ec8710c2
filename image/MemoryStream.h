#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A whole file held in memory, read with a position like a file.
class TMemoryStream {
public:
    // Loads a regular file; anything else (missing, unreadable, a folder, a FIFO,
    // a device) leaves the stream empty and gives false.
    bool LoadFromFile(const std::string& path);
    // Reads the descriptor to its end (standard input for "-").
    bool LoadFromDescriptor(int fd);
    void Assign(std::string_view bytes);
    void Clear();

    void Seek(std::size_t position) { Pos = position < Bytes.size() ? position : Bytes.size(); }
    std::size_t Read(void* buffer, std::size_t count);
    std::size_t Position() const { return Pos; }

    std::size_t Size() const { return Bytes.size(); }
    const std::uint8_t* Memory() const { return Bytes.data(); }

private:
    std::vector<std::uint8_t> Bytes;
    std::size_t Pos = 0;
};
