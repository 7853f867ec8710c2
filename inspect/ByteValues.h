#pragma once

#include "HexFileData.h"

#include <cstdint>
#include <optional>
#include <string>

// The bytes of the image from one address on, read as the numbers a value can be.
// Little-endian is the device's order; big-endian is given beside it. A number
// that would reach past the image's window has no value.
//
//   TByteValues v = TByteValues::At(image, 0x20000);
//   if (v.U32Le) ...;                                  // four bytes from 0x20000 on
//   TByteValues::TSelection s = TByteValues::Selected(image, 0x20000, 0x2000F);  // count, CRC-32
struct TByteValues {
    std::uint32_t Address = 0;
    bool Written = false; // a record of the build stored the byte
    std::uint8_t U8 = 0;
    std::int8_t S8 = 0;
    std::optional<std::uint16_t> U16Le, U16Be;
    std::optional<std::int16_t> S16Le, S16Be;
    std::optional<std::uint32_t> U32Le, U32Be;
    std::optional<std::int32_t> S32Le, S32Be;
    std::optional<float> FloatLe, FloatBe;
    std::string Binary;     // "0100 0001"
    char16_t Character = 0; // the byte in Windows-1252, as a listing shows it

    struct TSelection {
        std::uint32_t Count = 0;
        std::uint32_t Crc32 = 0;
    };

    // Null when the address lies outside the image's window.
    static std::optional<TByteValues> At(const THexFileData& image, std::uint32_t address);
    // The inclusive range clipped to the window; its bytes as the image holds them (0xFF unwritten).
    static TSelection Selected(const THexFileData& image, std::uint32_t first, std::uint32_t last);
};
