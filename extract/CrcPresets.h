#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The CRC presets of the catalogue that checksums are asked for by name, each with its
// parameters (the Rocksoft model) and its check value, the CRC of "123456789". The one
// list: TChecksumSpec names them, TChecksum builds its fixed engines from them.
struct TCrcPreset {
    std::string_view Name;
    unsigned Width;
    std::uint64_t Poly;
    std::uint64_t Init;
    bool RefIn;
    bool RefOut;
    std::uint64_t XorOut;
    std::uint64_t Check;
};

inline constexpr std::array<TCrcPreset, 11> CrcPresets{{
    {"CRC-32", 32, 0x04C11DB7, 0xFFFFFFFF, true, true, 0xFFFFFFFF, 0xCBF43926},
    {"CRC-32/MPEG-2", 32, 0x04C11DB7, 0xFFFFFFFF, false, false, 0, 0x0376E6E7},
    {"CRC-32/BZIP2", 32, 0x04C11DB7, 0xFFFFFFFF, false, false, 0xFFFFFFFF, 0xFC891918},
    {"CRC-32C", 32, 0x1EDC6F41, 0xFFFFFFFF, true, true, 0xFFFFFFFF, 0xE3069283},
    {"CRC-16/CCITT-FALSE", 16, 0x1021, 0xFFFF, false, false, 0, 0x29B1},
    {"CRC-16/XMODEM", 16, 0x1021, 0, false, false, 0, 0x31C3},
    {"CRC-16/KERMIT", 16, 0x1021, 0, true, true, 0, 0x2189},
    {"CRC-16/MODBUS", 16, 0x8005, 0xFFFF, true, true, 0, 0x4B37},
    {"CRC-16/ARC", 16, 0x8005, 0, true, true, 0, 0xBB3D},
    {"CRC-8/MAXIM", 8, 0x31, 0, true, true, 0, 0xA1},
    {"CRC-64/XZ", 64, 0x42F0E1EBA9EA3693, ~0ULL, true, true, ~0ULL, 0x995DC9BBDF1939FA},
}};
