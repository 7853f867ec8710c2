/*
 * Looks up a section by name in a little-endian ELF file and gives its offset and size there. Find
 * checks the file header, picks the field positions for 32 or 64 bits, loads the section header
 * table and the section names, and then compares the entries one by one. The positions come from
 * the file itself, so they pass through the range checks of TBinaryFile and TLittleEndian.
 */
#include "ElfSection.h"

#include "LittleEndian.h"

#include <cstring>
#include <vector>

namespace {

// Sections of this type, such as .bss, occupy no bytes in the file, so there would be nothing to
// read.
constexpr std::uint32_t ShtNobits = 8;
// Limits the memory that a size field in the file can make Find allocate for the names to 1 MiB.
constexpr std::uint64_t cbNamesMax = std::uint64_t{1024} * 1024;

using LE = TLittleEndian;

// Where the fields of the header and the section headers lie, by file class.
struct TLayout {
    std::size_t cbNumber;       // width of offsets and sizes
    std::size_t headerTablePos; // e_shoff
    std::size_t entrySizePos;   // e_shentsize, then e_shnum and e_shstrndx
    std::size_t sectionPos;     // sh_offset, then sh_size
};

constexpr TLayout Elf32{4, 0x20, 0x2E, 0x10};
constexpr TLayout Elf64{8, 0x28, 0x3A, 0x18};

bool NameIs(const std::vector<std::uint8_t>& names, std::uint32_t pos, const std::string& name) {
    // The strict comparison leaves room for the terminating zero, which memcmp includes. This
    // makes the match exact: ".text" does not match ".text.hot".
    return pos < names.size() && names.size() - pos > name.size() &&
           std::memcmp(names.data() + pos, name.c_str(), name.size() + 1) == 0;
}

} // namespace

bool TElfSection::Find(TBinaryFile& file, const std::string& name, std::uint64_t& pos,
                       std::uint64_t& cbSize) {
    std::vector<std::uint8_t> header;
    // Byte 4 is the file class, 1 for 32 and 2 for 64 bits, and byte 5 is 1 for little-endian. The
    // signature is split because E would otherwise be read as another hex digit of \x7F.
    if (!file.Read(0, 64, header) ||
        std::memcmp(header.data(),
                    "\x7F"
                    "ELF",
                    4) != 0 ||
        header[5] != 1 || (header[4] != 1 && header[4] != 2))
        return false;
    const TLayout& layout = header[4] == 1 ? Elf32 : Elf64;
    const std::uint64_t tablePos = LE::Read(header, layout.headerTablePos, layout.cbNumber);
    const std::uint16_t cbEntry = LE::U16(header, layout.entrySizePos);
    const std::uint16_t wCount = LE::U16(header, layout.entrySizePos + 2);
    const std::uint16_t wNames = LE::U16(header, layout.entrySizePos + 4);
    std::vector<std::uint8_t> table;
    // An entry must reach the end of sh_size: 0x10 + 8 = 24 bytes for 32 bits, 0x18 + 16 = 40 for
    // 64. wNames >= wCount also rejects an empty table.
    if (cbEntry < layout.sectionPos + 2 * layout.cbNumber || wNames >= wCount ||
        !file.Read(tablePos, static_cast<std::uint64_t>(cbEntry) * wCount, table))
        return false;
    const std::size_t namesEntry = static_cast<std::size_t>(cbEntry) * wNames;
    const std::uint64_t cbNames =
        LE::Read(table, namesEntry + layout.sectionPos + layout.cbNumber, layout.cbNumber);
    std::vector<std::uint8_t> names;
    if (cbNames > cbNamesMax ||
        !file.Read(LE::Read(table, namesEntry + layout.sectionPos, layout.cbNumber), cbNames, names))
        return false;
    for (std::size_t i = 0; i < wCount; ++i) {
        const std::size_t entry = static_cast<std::size_t>(cbEntry) * i;
        // The name's offset and the type are the first two 4-byte fields in both file classes, so
        // TLayout does not list them.
        if (LE::U32(table, entry + 4) == ShtNobits || !NameIs(names, LE::U32(table, entry), name))
            continue;
        // The first match wins; pos and cbSize are written only on success.
        pos = LE::Read(table, entry + layout.sectionPos, layout.cbNumber);
        cbSize = LE::Read(table, entry + layout.sectionPos + layout.cbNumber, layout.cbNumber);
        return true;
    }
    return false;
}
