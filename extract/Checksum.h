#pragma once

#include "AddressRange.h"
#include "ChecksumSpec.h"
#include "HexFileData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// A running checksum of the kind a TChecksumSpec names. CRC-32 and Adler-32 are
// zlib's; the other presets are Boost.CRC's table-driven engines and a CRC of
// any other parameters is Boost.CRC's engine of runtime parameters.
//
//   TChecksum sum(TChecksumSpec::Crc32());
//   sum.Update(bytes, count);                         // as often as needed
//   std::uint64_t value = sum.Value();
//   TChecksum::OverRanges(image, {{0x20000, 0x201FF}}, spec);   // bytes as the image holds them
class TChecksum {
public:
    explicit TChecksum(const TChecksumSpec& spec);
    ~TChecksum();
    TChecksum(const TChecksum&) = delete;
    TChecksum& operator=(const TChecksum&) = delete;

    void Update(const std::uint8_t* data, std::size_t size);
    std::uint64_t Value() const;

    static std::uint64_t Of(const TChecksumSpec& spec, std::string_view bytes);
    // The ranges one after the other, each clipped to the image's window; a byte that no
    // record wrote counts as the image holds it (0xFF).
    static std::uint64_t OverRanges(const THexFileData& image, const std::vector<TAddressRange>& ranges,
                                    const TChecksumSpec& spec);

    struct TEngine;

private:
    std::unique_ptr<TEngine> Engine;
};
