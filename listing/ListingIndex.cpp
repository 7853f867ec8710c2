#include "ListingIndex.h"

#include "HexDigits.h"

bool TListingIndex::LineAddress(std::string_view line, std::uint32_t& address) {
    if (line.size() < 7 || (line[6] != ':' && line[6] != ' '))
        return false;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const int digit = UpperHexDigitValue(line[i]);
        if (digit < 0)
            return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    address = value;
    return true;
}

std::ptrdiff_t TListingIndex::LineHolding(const std::vector<std::string>& lines, std::uint32_t address) {
    std::ptrdiff_t best = None;
    std::uint32_t bestAddress = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::uint32_t here = 0;
        if (!LineAddress(lines[i], here) || here > address)
            continue;
        if (best == None || here > bestAddress) {
            best = static_cast<std::ptrdiff_t>(i);
            bestAddress = here;
        }
    }
    return best;
}
