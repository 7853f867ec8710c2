#pragma once

#include <array>
#include <cstdint>

// Value of a hexadecimal digit of either case, or -1 for any other byte.
inline int HexDigitValue(char c) {
    static constexpr std::array<std::int8_t, 256> table = [] {
        std::array<std::int8_t, 256> t{};
        t.fill(-1);
        for (int i = 0; i < 10; ++i)
            t['0' + i] = static_cast<std::int8_t>(i);
        for (int i = 0; i < 6; ++i) {
            t['A' + i] = static_cast<std::int8_t>(10 + i);
            t['a' + i] = static_cast<std::int8_t>(10 + i);
        }
        return t;
    }();
    return table[static_cast<unsigned char>(c)];
}
