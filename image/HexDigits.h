#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Value of an upper-case hexadecimal digit, as listings and escaped names write them; -1 otherwise.
inline int UpperHexDigitValue(char c) {
    return c >= 'a' ? -1 : HexDigitValue(c);
}

#if defined(__SSE2__)
// 32 characters to 16 bytes; false if any character is not a plain hexadecimal digit.
inline bool DecodeHex32(const char* text, std::uint8_t* out) {
    const __m128i lowNibble = _mm_set1_epi16(0x00F0);
    __m128i packed[2];
    int bad = 0;
    for (int half = 0; half < 2; ++half) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + std::ptrdiff_t{16} * half));
        const __m128i lower = _mm_or_si128(c, _mm_set1_epi8(0x20));
        const __m128i isDigit = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8('0' - 1)),
                                              _mm_cmplt_epi8(c, _mm_set1_epi8('9' + 1)));
        const __m128i isLetter = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)),
                                               _mm_cmplt_epi8(lower, _mm_set1_epi8('f' + 1)));
        bad |= _mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)) ^ 0xFFFF;
        const __m128i value =
            _mm_add_epi8(_mm_and_si128(c, _mm_set1_epi8(0x0F)), _mm_and_si128(isLetter, _mm_set1_epi8(9)));
        // each 16-bit lane holds (first digit, second digit): make it first << 4 | second
        packed[half] =
            _mm_or_si128(_mm_and_si128(_mm_slli_epi16(value, 4), lowNibble), _mm_srli_epi16(value, 8));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(packed[0], packed[1]));
    return bad == 0;
}
#endif

// Decodes text[0 .. 2 * count) as hexadecimal pairs; false if any character is not a plain digit.
inline bool DecodeHexPairs(const char* text, std::size_t count, std::uint8_t* out) {
#if defined(__SSE2__)
    if (count >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= count; i += 16)
            if (!DecodeHex32(text + 2 * i, out + i))
                return false;
        // the rest as one more block that overlaps the one before
        return i == count || DecodeHex32(text + 2 * (count - 16), out + count - 16);
    }
#endif
    int bad = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int high = HexDigitValue(text[2 * i]);
        const int low = HexDigitValue(text[2 * i + 1]);
        bad |= high | low;
        out[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return bad >= 0;
}

// The low 8 bits of the sum of the bytes.
inline std::uint8_t ByteSum(const std::uint8_t* bytes, std::size_t count) {
    std::size_t i = 0;
    unsigned sum = 0;
#if defined(__SSE2__)
    __m128i acc = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16)
        acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)),
                                              _mm_setzero_si128()));
    sum = static_cast<unsigned>(_mm_cvtsi128_si32(acc) + _mm_cvtsi128_si32(_mm_srli_si128(acc, 8)));
#endif
    for (; i < count; ++i)
        sum += bytes[i];
    return static_cast<std::uint8_t>(sum);
}
