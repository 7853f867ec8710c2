#pragma once

#include <cstdint>
#include <string>

// An inclusive address range of the image: First..Last, both bytes included.
//
//   TAddressRange range{0x20000, 0x201FF};
//   std::uint32_t bytes = range.Size();      // 0x200
//   std::string name = range.Text();         // "020000-0201FF"
struct TAddressRange {
    std::uint32_t First = 0;
    std::uint32_t Last = 0;

    std::uint32_t Size() const { return Last - First + 1; }
    // Both bounds in six upper-case hex digits (more where one needs them), the separator between them.
    std::string Text(char separator = '-') const;
    bool operator==(const TAddressRange&) const = default;
};
