#pragma once

#include "AddressRange.h"
#include "MemoryWindow.h"

#include <cstdint>
#include <string>
#include <string_view>

// An address range written as an argument: "START-END" (END included) or "START+LENGTH",
// each number hexadecimal with or without "0x", e.g. "20000-201FF", "0x3FF00+0x100".
//
//   TAddressRange range;
//   std::string why;
//   if (TRangeArgument::LooksLikeRange(arg) && !TRangeArgument::Parse(arg, range, why))
//       fail("bad range '" + arg + "': " + why);
class TRangeArgument {
public:
    static constexpr std::uint32_t WindowLast = MemoryWindow::Last;

    // A hex number, then '-' or '+': meant as a range, right or wrong ("Adress-Tabelle" is not).
    static bool LooksLikeRange(std::string_view text);
    // Why a text is no range of the image, for a front end that says it in its own words.
    enum class TProblem : std::uint8_t {
        None,
        NotARange,  // not START-END or START+LENGTH in hex digits
        ZeroLength, // START+0
        Reversed,   // the end before the start
        PastEnd,    // beyond the image's last address
    };
    static TProblem Check(std::string_view text, TAddressRange& range);
    // As x19list says it: "the end lies before the start".
    static std::string English(TProblem problem);
    // False with the reason set in English for a malformed, reversed, empty or out-of-window range.
    static bool Parse(std::string_view text, TAddressRange& range, std::string& reason);
    // One address of the image in hex digits, with or without "0x".
    static bool ParseAddress(std::string_view text, std::uint32_t& address);

private:
    static bool ParseNumber(std::string_view text, std::uint64_t& value);
};
