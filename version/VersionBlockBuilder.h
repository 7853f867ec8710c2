/*
 * Writes the nodes of a version block depth first into a fixed buffer. Open pads to a 32-bit
 * boundary, writes a node's header and key and returns its start; Close later fills in the length
 * from the bytes written since then. Each Open therefore needs its Close after the node's value
 * and children, and before the next sibling is opened. New bytes all pass through Byte, which
 * guards the capacity.
 */
#pragma once

#include "Cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

// Writes a version block in the layout of a Windows version resource
// (VersionBlock.h): the fixed file information, one string table and one
// translation entry. Usable at compile time; texts are Windows-1252.
//
//   constexpr auto block = TVersionBlockBuilder::Make({0, 2, 1, 17}, 0x0407, 0x04E4, strings);
class TVersionBlockBuilder {
public:
    // Must stay below 64 KiB, as Close stores lengths in 16 bits.
    static constexpr std::size_t cbCapacity = 2048;

    struct TString {
        const char* Key;
        const char* Value;
    };

    template <std::size_t N>
    static constexpr TVersionBlockBuilder Make(const std::array<std::uint16_t, 4>& version,
                                               std::uint16_t wLanguage, std::uint16_t wCodePage,
                                               const std::array<TString, N>& strings) {
        TVersionBlockBuilder builder;
        // The 52 bytes are the 13 double words of FixedInfo, so the two must change together.
        const std::size_t root = builder.Open("VS_VERSION_INFO", 52, 0);
        builder.FixedInfo(version);
        builder.Align();
        const std::size_t fileInfo = builder.Open("StringFileInfo", 0, 1);
        // The temporary name lives until the end of this statement, long enough for Open to copy
        // it.
        const std::size_t table = builder.Open(TableName(wLanguage, wCodePage).data(), 0, 1);
        for (const TString& item : strings)
            builder.String(item);
        // Closing before the next Open keeps the padding between siblings out of the node's own
        // length, though it counts towards the parent's.
        builder.Close(table);
        builder.Close(fileInfo);
        const std::size_t varInfo = builder.Open("VarFileInfo", 0, 1);
        const std::size_t translation = builder.Open("Translation", 4, 0);
        builder.Word(wLanguage);
        builder.Word(wCodePage);
        builder.Close(translation);
        builder.Close(varInfo);
        builder.Close(root);
        return builder;
    }

    constexpr std::size_t Size() const { return cbUsed; }
    constexpr std::uint8_t operator[](std::size_t pos) const { return Buffer[pos]; }

private:
    static constexpr std::array<char, 9> TableName(std::uint16_t wLanguage, std::uint16_t wCodePage) {
        constexpr char digits[] = "0123456789ABCDEF";
        // 0x0407 and 0x04E4 give 0x040704E4, whose digits are taken from the highest down, as
        // "040704E4". The ninth character stays NUL.
        const std::uint32_t value = (static_cast<std::uint32_t>(wLanguage) << 16) | wCodePage;
        std::array<char, 9> name{};
        for (std::size_t i = 0; i < 8; ++i)
            name[i] = digits[(value >> (28 - 4 * i)) & 0xF];
        return name;
    }

    static constexpr std::size_t Length(const char* text) {
        std::size_t count = 0;
        while (text[count] != '\0')
            ++count;
        return count;
    }

    constexpr void Byte(std::uint8_t value) {
        // During compile-time evaluation, reaching the throw is a compile error instead of an
        // exception.
        if (cbUsed == cbCapacity)
            throw std::length_error("version block too long");
        Buffer[cbUsed++] = value;
    }
    constexpr void Word(std::uint16_t value) {
        Byte(static_cast<std::uint8_t>(value & 0xFF));
        Byte(static_cast<std::uint8_t>(value >> 8));
    }
    constexpr void Dword(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    constexpr void Text(const char* text) {
        // Where plain char is signed, characters above 0x7F would be negative without the cast.
        for (; *text != '\0'; ++text)
            Word(TCp1252::ToUnicode(static_cast<unsigned char>(*text)));
        Word(0);
    }
    constexpr void Align() {
        while (cbUsed % 4 != 0)
            Byte(0);
    }
    constexpr std::size_t Open(const char* key, std::uint16_t wValueLength, std::uint16_t wType) {
        Align();
        const std::size_t start = cbUsed;
        // Holds the place of the length, which is known only at Close.
        Word(0);
        Word(wValueLength);
        Word(wType);
        Text(key);
        Align();
        return start;
    }
    // Stores the low byte first: a length of 0x0123 becomes 0x23, 0x01.
    constexpr void Close(std::size_t start) {
        const std::size_t cbLength = cbUsed - start;
        Buffer[start] = static_cast<std::uint8_t>(cbLength & 0xFF);
        Buffer[start + 1] = static_cast<std::uint8_t>(cbLength >> 8);
    }
    constexpr void FixedInfo(const std::array<std::uint16_t, 4>& version) {
        const std::uint32_t dwHigh = (static_cast<std::uint32_t>(version[0]) << 16) | version[1];
        const std::uint32_t dwLow = (static_cast<std::uint32_t>(version[2]) << 16) | version[3];
        const std::uint32_t fields[13] = {0xFEEF04BD, 0x00010000, dwHigh, dwLow, dwHigh, dwLow, 0x3F,
                                          0,          0x00040004, 1,      0,     0,      0};
        for (std::uint32_t field : fields)
            Dword(field);
    }
    constexpr void String(const TString& item) {
        // The value length counts characters with the NUL: "Abc" gives 4 and takes 8 bytes.
        const std::size_t start = Open(item.Key, static_cast<std::uint16_t>(Length(item.Value) + 1), 1);
        Text(item.Value);
        Close(start);
    }

    std::array<std::uint8_t, cbCapacity> Buffer{};
    std::size_t cbUsed = 0;
};
