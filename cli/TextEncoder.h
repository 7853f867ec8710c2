#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The bytes x19list writes: UTF-8, or the core's Windows-1252 bytes as they are.
enum class TEncoding { Utf8, Cp1252 };

// Turns the Windows-1252 texts of the core into the bytes x19list writes:
// UTF-8 (the five bytes that the code page leaves undefined become the C1
// controls of the same value), or the bytes unchanged.
class TTextEncoder {
public:
    explicit TTextEncoder(TEncoding encoding);

    void Append(std::string& out, std::string_view text) const;

private:
    struct TSequence {
        std::uint8_t Length;
        char Bytes[3];
    };

    TEncoding Encoding;
    std::array<TSequence, 128> High{}; // the UTF-8 form of 0x80..0xFF
};
