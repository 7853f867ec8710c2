#pragma once

#include "LineInfo.h"
#include "PageAllocator.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The lines of a listing, one after another in one text, with where each one
// ends and the address its record (LineInfo.h) gives it: eight bytes a line beside its
// characters (a listing may hold a line for each byte of an area, and every page that is
// touched costs).
//
//   TListingLines lines;
//   lines.Reserve(1000, 32000);
//   lines.Add("040000: ", TLineInfo::Of(TLineInfo::TKind::Text, 0x40000, 1));
//   std::string_view first = lines[0];
//   std::uint32_t address = lines.Address(0);          // NoAddress for a line that shows none
class TListingLines {
public:
    void Clear() {
        Text.clear();
        Ends.clear();
        Addresses.clear();
    }
    void Reserve(std::size_t lines, std::size_t characters) {
        Ends.reserve(lines);
        Addresses.reserve(lines);
        Text.reserve(characters);
    }
    void Add(std::string_view line, const TLineInfo& info) {
        if (line.size() > std::numeric_limits<std::uint32_t>::max() - Text.size())
            throw std::length_error("listing longer than 4 GiB");
        Text += line;
        Ends.push_back(static_cast<std::uint32_t>(Text.size()));
        Addresses.push_back(info.Addressed() ? info.Address : NoAddress);
    }

    std::size_t size() const { return Ends.size(); }
    bool empty() const { return Ends.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::uint32_t start = i == 0 ? 0 : Ends[i - 1];
        return {Text.data() + start, Ends[i] - start};
    }
    static constexpr std::uint32_t NoAddress = 0xFFFFFFFF;
    std::uint32_t Address(std::size_t i) const { return Addresses[i]; }

private:
    std::basic_string<char, std::char_traits<char>, TPageAllocator<char>> Text;
    std::vector<std::uint32_t, TPageAllocator<std::uint32_t>> Ends;
    std::vector<std::uint32_t, TPageAllocator<std::uint32_t>> Addresses;
};
