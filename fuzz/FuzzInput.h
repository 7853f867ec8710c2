#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Takes a fuzz input apart: single bytes and length-prefixed strings, and
// empty values once the input is used up.
class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    bool Empty() const { return Pos >= Size; }

    std::uint8_t TakeByte() { return Empty() ? 0 : Data[Pos++]; }

    std::string TakeBytes(std::size_t count) {
        count = count < Size - Pos ? count : Size - Pos;
        std::string text(reinterpret_cast<const char*>(Data + Pos), count);
        Pos += count;
        return text;
    }

    // One length byte, then that many bytes.
    std::string TakeString() { return TakeBytes(TakeByte()); }

    // Two length bytes (low byte first), then that many bytes.
    std::string TakeLongString() {
        const std::size_t low = TakeByte();
        return TakeBytes(low | std::size_t{TakeByte()} << 8);
    }

    std::string TakeRest() { return TakeBytes(Size - Pos); }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Pos = 0;
};
