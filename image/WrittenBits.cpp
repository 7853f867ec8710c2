/*
 * Keeps one bit for each byte of an address window in 64-bit words and answers which bytes were
 * stored. Clear must come before Mark: without words, Mark does nothing and the queries answer
 * false, zero or an empty list. The range queries share ClipToWindow, which turns addresses into
 * offsets; Mark, Count and CountFF then use WordMask to trim the words at both ends.
 */
#include "WrittenBits.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::size_t WordBits = 64;

std::size_t WordCount(std::uint32_t cbSize) {
    // Rounds up: 65 bytes need (65 + 63) / 64 = 2 words.
    return (std::size_t{cbSize} + WordBits - 1) / WordBits;
}

// The bits of one word that lie in the offsets lo..hi (inclusive).
std::uint64_t WordMask(std::size_t word, std::uint64_t lo, std::uint64_t hi) {
    // The word must overlap lo..hi, or a shift could reach 64, which is undefined. Word 1 with lo
    // 70 and hi 130 has base 64, so bits 6 to 63 stay.
    const std::uint64_t base = std::uint64_t{word} * WordBits;
    std::uint64_t mask = ~std::uint64_t{0};
    if (lo > base)
        mask &= ~std::uint64_t{0} << (lo - base);
    if (hi < base + WordBits - 1)
        mask &= ~std::uint64_t{0} >> (base + WordBits - 1 - hi);
    return mask;
}

} // namespace

TWrittenBits::TWrittenBits(std::uint32_t dwFirst, std::uint32_t dwLast)
    : dwAddrStart(dwFirst), dwAddrEnd(dwLast), cbSize(dwLast - dwFirst + 1) {}

void TWrittenBits::Clear() {
    if (cbSize == 0) {
        Words.reset();
        return;
    }
    if (!Words)
        Words = MakePageArray<std::uint64_t>(WordCount(cbSize));
    // New words come uninitialised and kept ones hold the previous build's bits, so both need
    // zeroing.
    std::memset(Words.get(), 0, WordCount(cbSize) * sizeof(std::uint64_t));
}

// A record of no bytes marks none (its last byte would come before its first).
void TWrittenBits::Mark(std::uint32_t dwAddr, std::uint32_t dwCount) {
    if (!Words || dwCount == 0)
        return;
    // Nothing is clipped here: the bytes must lie inside the window.
    const std::uint32_t dwOffset = dwAddr - dwAddrStart;
    std::uint64_t* const words = Words.get();
    const std::uint64_t last = std::uint64_t{dwOffset} + dwCount - 1;
    for (std::size_t w = dwOffset / WordBits; w <= last / WordBits; ++w)
        words[w] |= WordMask(w, dwOffset, last);
}

bool TWrittenBits::ClipToWindow(std::uint32_t& dwFirst, std::uint32_t& dwLast) const {
    if (!Words || dwFirst > dwLast || dwLast < dwAddrStart || dwFirst > dwAddrEnd)
        return false;
    // The checks above guarantee an overlap, so neither subtraction wraps. On true, the caller's
    // two variables hold offsets instead of addresses.
    dwFirst = std::max(dwFirst, dwAddrStart) - dwAddrStart;
    dwLast = std::min(dwLast, dwAddrEnd) - dwAddrStart;
    return true;
}

bool TWrittenBits::IsWritten(std::uint32_t dwAddr) const {
    if (!Words || dwAddr < dwAddrStart || dwAddr > dwAddrEnd)
        return false;
    const std::uint32_t offset = dwAddr - dwAddrStart;
    return (Words[offset / WordBits] >> (offset % WordBits) & 1) != 0;
}

std::uint32_t TWrittenBits::Count(std::uint32_t dwFirst, std::uint32_t dwLast) const {
    if (!ClipToWindow(dwFirst, dwLast))
        return 0;
    std::uint32_t count = 0;
    for (std::size_t w = dwFirst / WordBits; w <= dwLast / WordBits; ++w)
        count += static_cast<std::uint32_t>(std::popcount(Words[w] & WordMask(w, dwFirst, dwLast)));
    return count;
}

std::uint32_t TWrittenBits::CountFF(std::uint32_t dwFirst, std::uint32_t dwLast,
                                    const std::uint8_t* bytes) const {
    if (!ClipToWindow(dwFirst, dwLast))
        return 0;
    std::uint32_t count = 0;
    for (std::size_t w = dwFirst / WordBits; w <= dwLast / WordBits; ++w) {
        std::uint64_t bits = Words[w] & WordMask(w, dwFirst, dwLast);
        const std::uint8_t* word = bytes + w * WordBits;
        if (bits == ~std::uint64_t{0}) {
            for (std::size_t i = 0; i < WordBits; ++i)
                count += word[i] == 0xFF ? 1 : 0;
            continue;
        }
        // Each step drops the lowest set bit, so the loop runs once per written byte.
        for (; bits != 0; bits &= bits - 1)
            count += word[std::countr_zero(bits)] == 0xFF ? 1 : 0;
    }
    return count;
}

// Runs of set bits found a word at a time: the next set bit, then the next clear one.
std::vector<TAddressRange> TWrittenBits::Ranges(std::uint32_t dwFirst, std::uint32_t dwLast) const {
    std::vector<TAddressRange> ranges;
    if (!ClipToWindow(dwFirst, dwLast))
        return ranges;
    const std::uint64_t end = std::uint64_t{dwLast} + 1;
    // Finds the first offset from pos on whose bit equals set, or end if there is none. Inverted
    // bits beyond the range can match in the last word, hence the cap at end.
    auto next = [&](std::uint64_t pos, bool set) {
        while (pos < end) {
            const std::size_t w = pos / WordBits;
            std::uint64_t bits = set ? Words[w] : ~Words[w];
            bits &= ~std::uint64_t{0} << (pos % WordBits);
            if (bits != 0)
                return std::min<std::uint64_t>(w * WordBits + std::countr_zero(bits), end);
            pos = (w + 1) * WordBits;
        }
        return end;
    };
    // With only offsets 3 to 5 written, next gives 3, then 6, and the run stored is 3 to 5.
    for (std::uint64_t pos = next(dwFirst, true); pos < end;) {
        const std::uint64_t stop = next(pos, false);
        ranges.push_back({static_cast<std::uint32_t>(pos + dwAddrStart),
                          static_cast<std::uint32_t>(stop - 1 + dwAddrStart)});
        pos = next(stop, true);
    }
    return ranges;
}
