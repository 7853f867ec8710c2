/*
 * Turns record text into a map from address to byte. Read splits the text into lines and hands
 * each to ReadIntel or ReadS by its first character; both decode the hex digits and check length
 * and checksum before they store anything. Ended is set by an end record of either kind, while
 * Base matters to Intel records alone. The first failure stops the reading, and bytes stored
 * before it stay in the map.
 */
#include "RecordReader.h"

#include "HexDigits.h"

namespace {

unsigned ByteSum(const std::string& bytes) {
    unsigned sum = 0;
    for (const char c : bytes)
        sum += static_cast<std::uint8_t>(c);
    return sum;
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t from, std::size_t count) {
    std::uint32_t value = 0;
    // Where char is signed, a byte of 0x80 or more would without the cast turn negative and set
    // all the higher bits.
    for (std::size_t i = from; i < from + count; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

} // namespace

// Returns false so that a caller can report and leave in one statement.
bool TRecordReader::Fail(std::string message) {
    Message = "line " + std::to_string(Line) + ": " + std::move(message);
    return false;
}

bool TRecordReader::Decode(std::string_view hex, std::string& bytes) {
    if (hex.size() % 2 != 0)
        return Fail("an odd number of hex digits");
    bytes.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return Fail("not a hex digit");
        bytes += static_cast<char>(high << 4 | low);
    }
    return true;
}

bool TRecordReader::Read(std::string_view text) {
    // Everything is reset, so one reader can read several texts in turn.
    Stored.clear();
    Base = 0;
    Ended = false;
    Line = 0;
    Message.clear();
    while (!text.empty()) {
        ++Line;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        // Tested after blank lines are skipped, so these may follow the end record.
        if (Ended)
            return Fail("a record after the end record");
        if (!(line[0] == ':'   ? ReadIntel(line.substr(1))
              : line[0] == 'S' ? ReadS(line.substr(1))
                               : Fail("not a record")))
            return false;
    }
    if (!Ended) {
        Message = "no end record";
        return false;
    }
    return true;
}

bool TRecordReader::ReadIntel(std::string_view line) {
    std::string b;
    if (!Decode(line, b))
        return false;
    // Five bytes surround the data: length, two of address, type and checksum. A record with 16
    // data bytes therefore has 21.
    if (b.size() < 5 || static_cast<std::uint8_t>(b[0]) + 5u != b.size())
        return Fail("the length does not match the record");
    if ((ByteSum(b) & 0xFF) != 0)
        return Fail("bad checksum");
    const std::uint32_t offset = BigEndian(b, 1, 2);
    const std::size_t count = b.size() - 5;
    switch (b[3]) {
    case 0x00:
        // The offset wraps within 64 KiB: two bytes at offset 0xFFFF go to Base + 0xFFFF and Base
        // + 0.
        for (std::size_t i = 0; i < count; ++i)
            Stored[Base + static_cast<std::uint32_t>((offset + i) & 0xFFFF)] =
                static_cast<std::uint8_t>(b[4 + i]);
        return true;
    case 0x01:
        Ended = true;
        return true;
    case 0x02:
    case 0x04:
        if (count != 2)
            return Fail("an address record needs two bytes");
        // Both kinds can name the same base: 0x1000 in type 02 and 0x0001 in type 04 each give
        // 0x10000.
        Base = b[3] == 0x02 ? BigEndian(b, 4, 2) << 4 : BigEndian(b, 4, 2) << 16;
        return true;
    case 0x03:
    case 0x05:
        return count == 4 ? true : Fail("a start record needs four bytes");
    default:
        return Fail("unknown record type");
    }
}

bool TRecordReader::ReadS(std::string_view line) {
    if (line.empty() || line[0] < '0' || line[0] > '9' || line[0] == '4')
        return Fail("unknown record type");
    const int type = line[0] - '0';
    std::string b;
    if (!Decode(line.substr(1), b))
        return false;
    // Here the length counts all that follows it, address and checksum included, so only the
    // length byte itself is added.
    if (b.empty() || static_cast<std::uint8_t>(b[0]) + 1u != b.size())
        return Fail("the length does not match the record");
    if ((ByteSum(b) & 0xFF) != 0xFF)
        return Fail("bad checksum");
    // Indexed by record type; the 0 for type 4 is never used, as that type is refused above.
    static constexpr std::size_t AddressBytes[] = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};
    const std::size_t addressBytes = AddressBytes[type];
    if (b.size() < addressBytes + 2)
        return Fail("the record is too short for its address");
    if (type >= 1 && type <= 3) {
        const std::uint32_t address = BigEndian(b, 1, addressBytes);
        // Starts after length and address and stops before the checksum. A later record for the
        // same address replaces the byte.
        for (std::size_t i = 1 + addressBytes; i + 1 < b.size(); ++i)
            Stored[address + static_cast<std::uint32_t>(i - 1 - addressBytes)] =
                static_cast<std::uint8_t>(b[i]);
    }
    Ended = Ended || type >= 7;
    return true;
}
