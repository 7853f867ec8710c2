/*
 * Assembles little-endian numbers from a byte buffer with one range check in Read, which the
 * fixed-width readers share. A result of 0 can mean a stored zero or a number outside the buffer.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Little-endian numbers in a byte buffer; 0 for a number that does not lie wholly inside it.
class TLittleEndian {
public:
    static std::uint64_t Read(const std::vector<std::uint8_t>& bytes, std::size_t pos, std::size_t cbSize) {
        // Checking pos first keeps the subtraction from wrapping.
        if (pos > bytes.size() || cbSize > bytes.size() - pos)
            return 0;
        std::uint64_t value = 0;
        // Goes from the highest byte down: E4 04 gives 0x04, then 0x04E4.
        for (std::size_t i = cbSize; i-- > 0;)
            value = (value << 8) | bytes[pos + i];
        return value;
    }
    static std::uint16_t U16(const std::vector<std::uint8_t>& bytes, std::size_t pos) {
        return static_cast<std::uint16_t>(Read(bytes, pos, 2));
    }
    static std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t pos) {
        return static_cast<std::uint32_t>(Read(bytes, pos, 4));
    }
    static std::uint64_t U64(const std::vector<std::uint8_t>& bytes, std::size_t pos) {
        return Read(bytes, pos, 8);
    }
};
