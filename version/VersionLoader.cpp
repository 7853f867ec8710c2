/*
 * Fetches the raw version block of an executable, trying the PE resource first and the ELF section
 * only when there is none.
 */
#include "VersionLoader.h"

#include "BinaryFile.h"
#include "ElfSection.h"
#include "PeVersionResource.h"

#include <algorithm>

std::vector<std::uint8_t> TVersionLoader::Load(const std::string& path, std::size_t cbMax) {
    TBinaryFile file(path);
    std::uint64_t pos = 0;
    std::uint64_t cbSize = 0;
    std::uint32_t cbResource = 0;
    std::vector<std::uint8_t> block;
    if (TPeVersionResource::Find(file, pos, cbResource))
        cbSize = cbResource;
    else if (!TElfSection::Find(file, VersionSection, pos, cbSize))
        return block;
    // Clearing drops anything a failed read may have left behind.
    if (!file.Read(pos, std::min<std::uint64_t>(cbSize, cbMax), block))
        block.clear();
    return block;
}
