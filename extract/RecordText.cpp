/*
 * Formats single record lines for the Intel HEX and S-record writers. Each line is built in a
 * stack buffer through PutByte, which moves the write position on and adds to a running sum; the
 * checksum is derived from that sum once the last data byte is in.
 */
#include "RecordText.h"

#include <cstring>

namespace {

constexpr char Digits[] = "0123456789ABCDEF";

// Writes the byte's two hex digits at text and adds it to the sum.
char* PutByte(char* text, std::uint8_t value, unsigned& sum) {
    text[0] = Digits[value >> 4];
    text[1] = Digits[value & 0xF];
    sum += value;
    return text + 2;
}

} // namespace

void TRecordText::AppendHexByte(std::string& out, std::uint8_t value) {
    const char text[2] = {Digits[value >> 4], Digits[value & 0xF]};
    out.append(text, 2);
}

// A record line is built in a buffer of its own and appended at once: a record holds at most 255 bytes.
void TRecordText::AppendIntel(std::string& out, std::uint8_t type, std::uint16_t address,
                              const std::uint8_t* data, std::size_t count) {
    // Room for the colon, two digits each for 4 head bytes, 255 data bytes and the checksum, and
    // the line end. A count above 255 would overrun it.
    char line[1 + 2 * (4 + 255 + 1) + 2];
    unsigned sum = 0;
    char* at = line;
    *at++ = ':';
    at = PutByte(at, static_cast<std::uint8_t>(count), sum);
    at = PutByte(at, static_cast<std::uint8_t>(address >> 8), sum);
    at = PutByte(at, static_cast<std::uint8_t>(address), sum);
    at = PutByte(at, type, sum);
    for (std::size_t i = 0; i < count; ++i)
        at = PutByte(at, data[i], sum);
    // The checksum is not part of its own sum, so PutByte gets a spare one to add to.
    unsigned ignored = 0;
    // The cast turns 0x100 into 0x00 when the low byte of the sum is 0. An end record sums to 1
    // and gets FF.
    at = PutByte(at, static_cast<std::uint8_t>(0x100 - (sum & 0xFF)), ignored);
    std::memcpy(at, LineEnd, 2);
    out.append(line, static_cast<std::size_t>(at + 2 - line));
}

void TRecordText::AppendS(std::string& out, char type, std::uint32_t address, unsigned addressBytes,
                          const std::uint8_t* data, std::size_t count) {
    char line[2 + 2 * (1 + 4 + 255 + 1) + 2];
    unsigned sum = 0;
    char* at = line;
    *at++ = 'S';
    *at++ = type;
    // This byte also counts the address and checksum, so with a 4-byte address at most 250 data
    // bytes fit its range.
    at = PutByte(at, static_cast<std::uint8_t>(addressBytes + count + 1), sum);
    // High byte first: 0x20000 in three bytes is written as 02 00 00.
    for (unsigned i = addressBytes; i-- > 0;)
        at = PutByte(at, static_cast<std::uint8_t>(address >> (8 * i)), sum);
    for (std::size_t i = 0; i < count; ++i)
        at = PutByte(at, data[i], sum);
    unsigned ignored = 0;
    at = PutByte(at, static_cast<std::uint8_t>(~sum), ignored);
    std::memcpy(at, LineEnd, 2);
    out.append(line, static_cast<std::size_t>(at + 2 - line));
}
