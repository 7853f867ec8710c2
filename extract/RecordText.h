#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a standard record file (Intel HEX or Motorola S-record), its
// fields in hex digits and its checksum as other tools expect it.
class TRecordText {
public:
    // ":LLAAAATT<data>CC" with the two's complement of the byte sum.
    static void AppendIntel(std::string& out, std::uint8_t type, std::uint16_t address,
                            const std::uint8_t* data, std::size_t count);
    // "Sn<count><address><data>CC", address of addressBytes bytes, the one's complement of the sum.
    static void AppendS(std::string& out, char type, std::uint32_t address, unsigned addressBytes,
                        const std::uint8_t* data, std::size_t count);
    static void AppendHexByte(std::string& out, std::uint8_t value);

    static constexpr const char* LineEnd = "\r\n"; // as the device's compiler writes its records
};
