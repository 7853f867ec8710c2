#include "RecordText.h"

void TRecordText::AppendHexByte(std::string& out, std::uint8_t value) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    out += Digits[value >> 4];
    out += Digits[value & 0xF];
}

void TRecordText::AppendIntel(std::string& out, std::uint8_t type, std::uint16_t address,
                              const std::uint8_t* data, std::size_t count) {
    const auto length = static_cast<std::uint8_t>(count);
    const std::uint8_t head[] = {length, static_cast<std::uint8_t>(address >> 8),
                                 static_cast<std::uint8_t>(address), type};
    unsigned sum = 0;
    out += ':';
    for (const std::uint8_t b : head) {
        AppendHexByte(out, b);
        sum += b;
    }
    for (std::size_t i = 0; i < count; ++i) {
        AppendHexByte(out, data[i]);
        sum += data[i];
    }
    AppendHexByte(out, static_cast<std::uint8_t>(0x100 - (sum & 0xFF)));
    out += LineEnd;
}

void TRecordText::AppendS(std::string& out, char type, std::uint32_t address, unsigned addressBytes,
                          const std::uint8_t* data, std::size_t count) {
    const auto length = static_cast<std::uint8_t>(addressBytes + count + 1);
    unsigned sum = length;
    out += 'S';
    out += type;
    AppendHexByte(out, length);
    for (unsigned i = addressBytes; i-- > 0;) {
        const auto b = static_cast<std::uint8_t>(address >> (8 * i));
        AppendHexByte(out, b);
        sum += b;
    }
    for (std::size_t i = 0; i < count; ++i) {
        AppendHexByte(out, data[i]);
        sum += data[i];
    }
    AppendHexByte(out, static_cast<std::uint8_t>(~sum));
    out += LineEnd;
}
