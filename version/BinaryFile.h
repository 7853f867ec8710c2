#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// A file opened for reading byte ranges at any position.
class TBinaryFile {
public:
    explicit TBinaryFile(const std::string& path);

    bool IsOpen() const { return bOpen; }
    std::uint64_t Size() const { return cbSize; }
    // False, and bytes empty, when the range does not lie wholly inside the file.
    bool Read(std::uint64_t pos, std::uint64_t count, std::vector<std::uint8_t>& bytes);

private:
    std::ifstream Stream;
    std::uint64_t cbSize = 0;
    bool bOpen = false;
};
