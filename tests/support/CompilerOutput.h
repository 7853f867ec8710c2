#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Builds compiler output text for tests: Intel HEX records with this format's
// checksum (the record's bytes sum to 0xFF), extended segment records for
// addresses above 64 KiB, CR LF line ends; S1 records.
namespace CompilerOutput {

struct TPatch {
    std::uint32_t Addr;
    std::vector<std::uint8_t> Bytes;
};

// Appends one record line (CR LF) to text.
inline void AppendRecord(std::string& text, std::uint8_t type, std::uint16_t offset,
                         std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::uint8_t sum = 0;
    const auto append = [&](std::uint8_t b) {
        text += digits[b >> 4];
        text += digits[b & 0xF];
        sum = static_cast<std::uint8_t>(sum + b);
    };
    text += ':';
    append(static_cast<std::uint8_t>(bytes.size()));
    append(static_cast<std::uint8_t>(offset >> 8));
    append(static_cast<std::uint8_t>(offset & 0xFF));
    append(type);
    for (const std::uint8_t b : bytes)
        append(b);
    append(static_cast<std::uint8_t>(0xFF - sum));
    text += "\r\n";
}

inline std::string Record(std::uint8_t type, std::uint16_t offset, const std::vector<std::uint8_t>& bytes) {
    std::string line;
    AppendRecord(line, type, offset, bytes);
    return line;
}

// One S1 record line (LF): S-record checksums are the one's complement already.
inline std::string S1Record(std::uint16_t address, const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string line = "S1";
    std::uint8_t sum = 0;
    const auto append = [&](std::uint8_t b) {
        line += digits[b >> 4];
        line += digits[b & 0xF];
        sum = static_cast<std::uint8_t>(sum + b);
    };
    append(static_cast<std::uint8_t>(bytes.size() + 3));
    append(static_cast<std::uint8_t>(address >> 8));
    append(static_cast<std::uint8_t>(address & 0xFF));
    for (const std::uint8_t b : bytes)
        append(b);
    append(static_cast<std::uint8_t>(0xFF - sum));
    return line + "\n";
}

// Data records of at most 16 bytes that never cross a 64 KiB boundary.
inline std::string Records(const std::vector<TPatch>& patches) {
    std::string text;
    std::uint32_t segment = 0xFFFFFFFF;
    for (const TPatch& patch : patches) {
        std::size_t i = 0;
        while (i < patch.Bytes.size()) {
            const std::uint32_t addr = patch.Addr + static_cast<std::uint32_t>(i);
            if (addr >> 16 != segment) {
                segment = addr >> 16;
                const std::uint16_t paragraph = static_cast<std::uint16_t>(segment << 12);
                text += Record(0x02, 0, {static_cast<std::uint8_t>(paragraph >> 8), 0x00});
            }
            std::size_t n = patch.Bytes.size() - i;
            n = std::min<std::size_t>(n, 16);
            n = std::min<std::size_t>(n, 0x10000 - (addr & 0xFFFF));
            text +=
                Record(0x00, static_cast<std::uint16_t>(addr & 0xFFFF),
                       std::vector<std::uint8_t>(patch.Bytes.begin() + static_cast<std::ptrdiff_t>(i),
                                                 patch.Bytes.begin() + static_cast<std::ptrdiff_t>(i + n)));
            i += n;
        }
    }
    return text;
}

inline std::string EndRecord() {
    return Record(0x01, 0, {});
}

// A file whose section "UserSoftware" holds the patches, between two other sections.
inline std::string File(const std::vector<TPatch>& patches) {
    return "<Header>\r\n" + Records({{0x100, {1, 2, 3}}}) + "<UserSoftware>\r\n" + Records(patches) +
           EndRecord() + "<SystemSoftware>\r\n" + Records({{0x20000, {0xEE, 0xEE}}});
}

inline std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t value) {
    return std::vector<std::uint8_t>(count, value);
}

} // namespace CompilerOutput
