/*
 * Turns both bounds of a range into upper-case hex text, top digit first.
 */
#include "AddressRange.h"

namespace {

void AppendAddress(std::string& text, std::uint32_t address) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    int digits = 6;
    // Stops at 8, the digits of 32 bits: 0x1234567 takes 7, 0x20000 becomes 020000.
    while (digits < 8 && (address >> (4 * digits)) != 0)
        ++digits;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += Digits[(address >> shift) & 0xF];
}

} // namespace

std::string TAddressRange::Text(char separator) const {
    std::string text;
    AppendAddress(text, First);
    text += separator;
    AppendAddress(text, Last);
    return text;
}
