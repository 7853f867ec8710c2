#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Loads the version block of a file: the version resource of a Windows PE
// executable, or the version section that our own executables carry
// (VersionSection below, placed there by the CMake function
// disassembler_embed_version). At most cbMax bytes are taken; a longer block
// is cut off there.
class TVersionLoader {
public:
    static constexpr const char* VersionSection = ".kd_version";

    // Empty when the file cannot be read or holds no version block.
    static std::vector<std::uint8_t> Load(const std::string& path, std::size_t cbMax);
};
