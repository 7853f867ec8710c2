#pragma once

#include <cstdint>

// An inclusive address range of the image: First..Last, both bytes included.
//
//   TAddressRange range{0x20000, 0x201FF};
//   std::uint32_t bytes = range.Size();      // 0x200
struct TAddressRange {
    std::uint32_t First = 0;
    std::uint32_t Last = 0;

    std::uint32_t Size() const { return Last - First + 1; }
    bool operator==(const TAddressRange&) const = default;
};
