#pragma once

#include "AddressRange.h"
#include "PageAllocator.h"

#include <cstdint>
#include <vector>

// Which bytes of the image window the records of a build stored: one bit a byte,
// so that an erased byte (0xFF) and a byte that no record wrote can be told apart.
//
//   TWrittenBits written(0x00000, 0x7FFFF);      // the window's first and last address
//   written.Clear();                             // a fresh build: no byte written
//   written.Mark(0x20000, 16);                   // a record's bytes, inside the window
//   written.IsWritten(0x20004);                  // false outside the window, too
//   written.Count(0x20000, 0x201FF);             // inclusive ranges, clipped to the window
//   written.CountFF(0x20000, 0x201FF, bytes);    // of them 0xFF in the window's bytes
//   written.Ranges(0x20000, 0x7FFFF);            // merged runs of written bytes, ascending
//
// Without bits (before Clear, after Drop, or for a window of no bytes) every byte
// reads as unwritten and Mark stores nothing. Never reports.
class TWrittenBits {
public:
    TWrittenBits(std::uint32_t dwFirst, std::uint32_t dwLast);

    // No byte written; the bits are made on first use and kept from build to build.
    void Clear();
    // No bits at all, until the next Clear.
    void Drop() { Words.reset(); }
    void Mark(std::uint32_t dwAddr, std::uint32_t dwCount);

    bool IsWritten(std::uint32_t dwAddr) const;
    std::uint32_t Count(std::uint32_t dwFirst, std::uint32_t dwLast) const;
    // bytes: the whole window's bytes, from its first address on.
    std::uint32_t CountFF(std::uint32_t dwFirst, std::uint32_t dwLast, const std::uint8_t* bytes) const;
    std::vector<TAddressRange> Ranges(std::uint32_t dwFirst, std::uint32_t dwLast) const;

private:
    bool ClipToWindow(std::uint32_t& dwFirst, std::uint32_t& dwLast) const;

    std::uint32_t dwAddrStart;
    std::uint32_t dwAddrEnd;
    std::uint32_t cbSize;
    TPageArray<std::uint64_t> Words; // bit i of word w: offset 64 * w + i was stored
};
