#pragma once

#include "BinaryFile.h"

#include <cstdint>
#include <vector>

// The version resource (type 16) of a Windows PE executable: its place in the file.
//
// Of several version resources the one with the number 1 is taken, else the
// first; of several languages the first.
class TPeVersionResource {
public:
    // False when the file is no PE file or holds no version resource.
    static bool Find(TBinaryFile& file, std::uint64_t& pos, std::uint32_t& cbSize);

private:
    struct TSection {
        std::uint32_t dwVirtualAddress = 0;
        std::uint32_t cbVirtualSize = 0;
        std::uint32_t cbRawSize = 0;
        std::uint32_t dwRawPos = 0;
    };

    static bool ReadSections(TBinaryFile& file, std::uint32_t& dwResourceRva, std::uint32_t& cbResourceSize,
                             std::vector<TSection>& sections);
    static bool RvaToPos(const std::vector<TSection>& sections, std::uint32_t dwRva, std::uint64_t& pos);
    static bool FindEntry(const std::vector<std::uint8_t>& tree, std::uint32_t dwDir, bool anyId,
                          std::uint32_t wId, std::uint32_t& dwTarget);
};
