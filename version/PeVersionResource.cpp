/*
 * Locates the version resource of a PE file by way of its headers and resource tree. Find has
 * ReadSections collect the section table and the address of the resource directory, then reads the
 * whole tree into memory. FindEntry descends through type, name and language, with offsets counted
 * from the start of the tree. The data entry at the bottom holds an RVA again, so RvaToPos is
 * needed a second time.
 */
#include "PeVersionResource.h"

#include "LittleEndian.h"

namespace {

constexpr std::uint32_t RtVersion = 16;
constexpr std::uint32_t VersionId = 1;
// Set in an entry's target when that leads to another directory; the other 31 bits are the offset.
constexpr std::uint32_t SubdirFlag = 0x80000000;
constexpr std::uint32_t ResourceDirectory = 2;
// Bounds the memory taken for the tree, since its size comes from the file.
constexpr std::uint32_t cbResourceMax = 64 * 1024 * 1024;

using LE = TLittleEndian;

} // namespace

bool TPeVersionResource::Find(TBinaryFile& file, std::uint64_t& pos, std::uint32_t& cbSize) {
    std::uint32_t dwResourceRva = 0;
    std::uint32_t cbResourceSize = 0;
    std::vector<TSection> sections;
    std::uint64_t resourcePos = 0;
    std::vector<std::uint8_t> tree;
    if (!ReadSections(file, dwResourceRva, cbResourceSize, sections) || cbResourceSize > cbResourceMax ||
        !RvaToPos(sections, dwResourceRva, resourcePos) || !file.Read(resourcePos, cbResourceSize, tree))
        return false;
    std::uint32_t dwTypeDir = 0;
    std::uint32_t dwNameDir = 0;
    std::uint32_t dwData = 0;
    if (!FindEntry(tree, 0, false, RtVersion, dwTypeDir) || !(dwTypeDir & SubdirFlag))
        return false;
    // Number 1 is tried first; failing that, the first entry serves, be it named or numbered.
    if (!FindEntry(tree, dwTypeDir & ~SubdirFlag, false, VersionId, dwNameDir) &&
        !FindEntry(tree, dwTypeDir & ~SubdirFlag, true, 0, dwNameDir))
        return false;
    // The language level must lead to a data entry, so here the flag has to be clear and 16 bytes
    // must fit. The sum is 64-bit so that a large offset cannot wrap around.
    if (!(dwNameDir & SubdirFlag) || !FindEntry(tree, dwNameDir & ~SubdirFlag, true, 0, dwData) ||
        (dwData & SubdirFlag) || static_cast<std::uint64_t>(dwData) + 16 > tree.size())
        return false;
    cbSize = LE::U32(tree, dwData + 4);
    return RvaToPos(sections, LE::U32(tree, dwData), pos);
}

bool TPeVersionResource::ReadSections(TBinaryFile& file, std::uint32_t& dwResourceRva,
                                      std::uint32_t& cbResourceSize, std::vector<TSection>& sections) {
    std::vector<std::uint8_t> bytes;
    if (!file.Read(0, 64, bytes) || bytes[0] != 'M' || bytes[1] != 'Z')
        return false;
    const std::uint32_t dwPe = LE::U32(bytes, 0x3C);
    if (!file.Read(dwPe, 24, bytes) || LE::U32(bytes, 0) != 0x00004550)
        return false;
    // Both values are taken out before the next Read refills bytes.
    const std::uint16_t wSections = LE::U16(bytes, 6);
    const std::uint16_t cbOptional = LE::U16(bytes, 20);
    const std::uint64_t optionalPos = static_cast<std::uint64_t>(dwPe) + 24;
    if (!file.Read(optionalPos, cbOptional, bytes))
        return false;
    const std::uint16_t wMagic = LE::U16(bytes, 0);
    if (wMagic != 0x10B && wMagic != 0x20B)
        return false;
    // PE32+ (0x20B) has wider fields ahead of the directories. The resource directory's address
    // then lies at 92 + 4 + 16 = 112 for PE32 and at 128 for PE32+.
    const std::size_t countPos = wMagic == 0x10B ? 92 : 108;
    if (LE::U32(bytes, countPos) <= ResourceDirectory)
        return false;
    dwResourceRva = LE::U32(bytes, countPos + 4 + std::size_t{8} * ResourceDirectory);
    cbResourceSize = LE::U32(bytes, countPos + 8 + std::size_t{8} * ResourceDirectory);
    if (dwResourceRva == 0 || !file.Read(optionalPos + cbOptional, 40ULL * wSections, bytes))
        return false;
    // The values follow the field order of TSection, not that of the file, so offset 12 comes
    // before 8.
    for (std::size_t i = 0; i < wSections; ++i)
        sections.push_back({LE::U32(bytes, 40 * i + 12), LE::U32(bytes, 40 * i + 8),
                            LE::U32(bytes, 40 * i + 16), LE::U32(bytes, 40 * i + 20)});
    return true;
}

bool TPeVersionResource::RvaToPos(const std::vector<TSection>& sections, std::uint32_t dwRva,
                                  std::uint64_t& pos) {
    for (const TSection& section : sections) {
        // The first test keeps the unsigned subtraction from wrapping. The raw size is the limit
        // because bytes beyond it have no place in the file. With a section at 0x3000 and raw
        // position 0x1200, RVA 0x3010 gives 0x1210.
        if (dwRva >= section.dwVirtualAddress && dwRva - section.dwVirtualAddress < section.cbRawSize) {
            pos = static_cast<std::uint64_t>(section.dwRawPos) + (dwRva - section.dwVirtualAddress);
            return true;
        }
    }
    return false;
}

// The target of the directory's entry with the number wId, or of its first entry when anyId is set.
bool TPeVersionResource::FindEntry(const std::vector<std::uint8_t>& tree, std::uint32_t dwDir, bool anyId,
                                   std::uint32_t wId, std::uint32_t& dwTarget) {
    if (static_cast<std::uint64_t>(dwDir) + 16 > tree.size())
        return false;
    // Named entries precede the numbered ones, so a search by number skips them: with 2 named and
    // 3 numbered it looks at indexes 2 to 4.
    const std::size_t named = LE::U16(tree, dwDir + 12);
    const std::size_t count = named + LE::U16(tree, dwDir + 14);
    for (std::size_t i = anyId ? 0 : named; i < count; ++i) {
        const std::size_t entry = dwDir + 16 + 8 * i;
        if (entry + 8 > tree.size())
            return false;
        if (anyId || LE::U32(tree, entry) == wId) {
            dwTarget = LE::U32(tree, entry + 4);
            return true;
        }
    }
    return false;
}
