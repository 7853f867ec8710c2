#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Reads a standard record file, as other tools write it: Intel HEX (data,
// end, extended segment and linear address, start records; the checksum is
// the two's complement of the byte sum) or Motorola S-records (S0 to S9; one's
// complement). Blank lines are skipped; CR LF and LF both end a line.
//
//   TRecordReader reader;
//   if (!reader.Read(text))
//       fail(reader.Error());     // "line 3: bad checksum"
//   reader.Bytes();               // address -> byte, every byte a data record stored
class TRecordReader {
public:
    bool Read(std::string_view text);
    const std::map<std::uint32_t, std::uint8_t>& Bytes() const { return Stored; }
    const std::string& Error() const { return Message; }

private:
    bool ReadIntel(std::string_view line);
    bool ReadS(std::string_view line);
    bool Decode(std::string_view hex, std::string& bytes);
    bool Fail(std::string message);

    std::map<std::uint32_t, std::uint8_t> Stored;
    std::uint32_t Base = 0;
    bool Ended = false;
    std::size_t Line = 0;
    std::string Message;
};
