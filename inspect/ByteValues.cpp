/*
 * Reads the image at one address as integers, floats, binary digits and a character, and sums up a
 * selected range by count and CRC-32. At checks the address first, then fetches two and four bytes
 * in both byte orders; the signed and float values are derived from those unsigned ones. An empty
 * optional passes through each conversion, so a number cut off by the window's end has no value in
 * any form.
 */
#include "ByteValues.h"

#include "Checksum.h"
#include "ChecksumSpec.h"
#include "Cp1252.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

// The next count bytes from address on, the first byte lowest; null past the window.
std::optional<std::uint32_t> Read(const THexFileData& image, std::uint32_t address, std::size_t count,
                                  bool littleEndian) {
    // Comparing the distance avoids a wrap in address + count, but needs address <= AddrEnd(),
    // which At has checked. Two bytes before the end, a four-byte read gives 2 < 3 and no value.
    if (image.AddrEnd() - address < count - 1)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t b = image.GetByte(address + static_cast<std::uint32_t>(i));
        // Bytes 34 12 become 0x1234 little-endian and 0x3412 big-endian.
        value = littleEndian ? value | b << (8 * i) : value << 8 | b;
    }
    return value;
}

template <class TSigned, class TUnsigned> std::optional<TSigned> Signed(std::optional<TUnsigned> value) {
    if (!value)
        return std::nullopt;
    // The width stays the same, so the bits are reread as two's complement: 0xFFFE becomes -2.
    return static_cast<TSigned>(*value);
}

template <class TNarrow> std::optional<TNarrow> Narrow(std::optional<std::uint32_t> value) {
    if (!value)
        return std::nullopt;
    // Loses nothing here, because At narrows only two-byte reads.
    return static_cast<TNarrow>(*value);
}

std::optional<float> Float(std::optional<std::uint32_t> bits) {
    if (!bits)
        return std::nullopt;
    // Takes over the bit pattern, not the number: 0x3F800000 becomes 1.0f.
    return std::bit_cast<float>(*bits);
}

std::string BinaryText(std::uint8_t b) {
    std::string text;
    for (int bit = 7; bit >= 0; --bit) {
        text += (b >> bit & 1) != 0 ? '1' : '0';
        if (bit == 4)
            text += ' ';
    }
    return text;
}

} // namespace

std::optional<TByteValues> TByteValues::At(const THexFileData& image, std::uint32_t address) {
    if (!image.HasData() || address < image.AddrStart() || address > image.AddrEnd())
        return std::nullopt;
    TByteValues v;
    v.Address = address;
    v.Written = image.IsWritten(address);
    v.U8 = image.GetByte(address);
    v.S8 = static_cast<std::int8_t>(v.U8);
    v.U16Le = Narrow<std::uint16_t>(Read(image, address, 2, true));
    v.U16Be = Narrow<std::uint16_t>(Read(image, address, 2, false));
    v.S16Le = Signed<std::int16_t>(v.U16Le);
    v.S16Be = Signed<std::int16_t>(v.U16Be);
    v.U32Le = Read(image, address, 4, true);
    v.U32Be = Read(image, address, 4, false);
    v.S32Le = Signed<std::int32_t>(v.U32Le);
    v.S32Be = Signed<std::int32_t>(v.U32Be);
    v.FloatLe = Float(v.U32Le);
    v.FloatBe = Float(v.U32Be);
    v.Binary = BinaryText(v.U8);
    v.Character = TCp1252::ToShown(v.U8);
    return v;
}

TByteValues::TSelection TByteValues::Selected(const THexFileData& image, std::uint32_t first,
                                              std::uint32_t last) {
    first = std::max(first, image.AddrStart());
    last = std::min(last, image.AddrEnd());
    // After clipping, a range wholly outside the window has first > last, as a reversed one does;
    // both give count 0 and CRC 0.
    if (!image.HasData() || first > last)
        return {};
    const auto crc = TChecksum::OverRanges(image, {{first, last}}, TChecksumSpec::Crc32());
    return {last - first + 1, static_cast<std::uint32_t>(crc)};
}
