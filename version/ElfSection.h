#pragma once

#include "BinaryFile.h"

#include <cstdint>
#include <string>

// A named section of a little-endian ELF file (32 or 64 bit): its place in the file.
class TElfSection {
public:
    // False when the file is no such ELF file or has no section of that name with contents.
    static bool Find(TBinaryFile& file, const std::string& name, std::uint64_t& pos, std::uint64_t& cbSize);
};
