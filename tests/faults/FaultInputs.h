#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Hostile and extreme compiler output files, made at run time.
class TFaultInputs {
public:
    static constexpr const char* Header = "<UserSoftware>\r\n";

    static std::string LongLine(std::size_t size);
    static std::string NulBytes(std::size_t size);
    static std::string RandomBytes(std::size_t size, std::uint32_t seed);
    // count 16-byte data records that go round the window 0x20000..0x7FFFF,
    // with a segment record before every 64 KiB.
    static std::string ManyRecords(std::size_t count);
    // The image that ManyRecords leaves in 0x20000..0x7FFFF.
    static std::vector<std::uint8_t> ManyRecordsImage(std::size_t count);
    // The whole window 0x20000..0x7FFFF in 16-byte records, laid out as objcopy
    // writes them, checksums made for a byte sum of 0xFF, in a section.
    static std::string WholeWindow();
    static std::uint8_t WholeWindowByte(std::uint32_t dwAddr);
};
