/*
 * Turns range arguments typed as hex text into checked address ranges of the image. A text is
 * split at its first '-' or '+', both sides go through one number parser, and Check works in 64
 * bits before narrowing the result to 32. Parse adds the English reason to what Check found, while
 * LooksLikeRange looks at the left side only.
 */
#include "RangeArgument.h"

#include "HexDigits.h"

#include <algorithm>

namespace {

// Above any address or length of the image, and far from overflowing when added.
constexpr std::uint64_t Beyond = std::uint64_t{1} << 36;

std::string Hex(std::uint64_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return text;
}

} // namespace

bool TRangeArgument::LooksLikeRange(std::string_view text) {
    const std::size_t sign = text.find_first_of("-+");
    std::uint64_t start = 0;
    return sign != std::string_view::npos && ParseNumber(text.substr(0, sign), start);
}

bool TRangeArgument::ParseNumber(std::string_view text, std::uint64_t& value) {
    // A bare "0x" keeps its prefix, since nothing would remain after it, and then fails at the
    // 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.empty())
        return false;
    value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        // Clamping each step keeps the shift from overflowing however many digits come: once at
        // Beyond, the value stays there, so it still compares as too large.
        value = std::min(value << 4 | static_cast<std::uint64_t>(digit), Beyond);
    }
    return true;
}

bool TRangeArgument::ParseAddress(std::string_view text, std::uint32_t& address) {
    std::uint64_t value = 0;
    if (!ParseNumber(text, value) || value > WindowLast)
        return false;
    address = static_cast<std::uint32_t>(value);
    return true;
}

TRangeArgument::TProblem TRangeArgument::Check(std::string_view text, TAddressRange& range) {
    const std::size_t sign = text.find_first_of("-+");
    std::uint64_t start = 0;
    std::uint64_t second = 0;
    if (sign == std::string_view::npos || !ParseNumber(text.substr(0, sign), start) ||
        !ParseNumber(text.substr(sign + 1), second))
        return TProblem::NotARange;
    const bool length = text[sign] == '+';
    // Must precede the next line: "0+0" would otherwise wrap to a huge last address.
    if (length && second == 0)
        return TProblem::ZeroLength;
    // LENGTH counts the start byte, so "20000+200" ends at 0x201FF.
    const std::uint64_t last = length ? start + second - 1 : second;
    if (last < start)
        return TProblem::Reversed;
    if (last > WindowLast)
        return TProblem::PastEnd;
    // Both casts are lossless, as start <= last <= WindowLast. On any problem range stays
    // untouched.
    range = {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(last)};
    return TProblem::None;
}

std::string TRangeArgument::English(TProblem problem) {
    switch (problem) {
    case TProblem::None:
        break;
    case TProblem::NotARange:
        return "not START-END or START+LENGTH in hex digits";
    case TProblem::ZeroLength:
        return "the length is 0";
    case TProblem::Reversed:
        return "the end lies before the start";
    case TProblem::PastEnd:
        return "it reaches past " + Hex(WindowLast) + ", the end of the image";
    }
    return {};
}

bool TRangeArgument::Parse(std::string_view text, TAddressRange& range, std::string& reason) {
    const TProblem problem = Check(text, range);
    reason = English(problem);
    return problem == TProblem::None;
}
