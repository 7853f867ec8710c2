// Parses arbitrary bytes as a range argument: an accepted range lies inside the
// image window, first before last, and its written forms give it back;
// a refused one says why.

#include "FuzzParts.h"

#include "FuzzCheck.h"
#include "RangeArgument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

void CheckRoundTrip(const TAddressRange& range) {
    char text[40];
    TAddressRange again{};
    std::string reason;
    std::snprintf(text, sizeof text, "%X-%X", static_cast<unsigned>(range.First),
                  static_cast<unsigned>(range.Last));
    FUZZ_CHECK(TRangeArgument::LooksLikeRange(text) && TRangeArgument::Parse(text, again, reason));
    FUZZ_CHECK(again == range);
    std::snprintf(text, sizeof text, "0x%x+0x%x", static_cast<unsigned>(range.First),
                  static_cast<unsigned>(range.Size()));
    FUZZ_CHECK(TRangeArgument::Parse(text, again, reason) && again == range);
    FUZZ_CHECK(TRangeArgument::Parse(range.Text(), again, reason) && again == range);
}

} // namespace

void FuzzRange(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TAddressRange range{};
    std::string reason;
    TRangeArgument::LooksLikeRange(text);
    if (TRangeArgument::Parse(text, range, reason)) {
        FUZZ_CHECK(reason.empty());
        FUZZ_CHECK(range.First <= range.Last && range.Last <= TRangeArgument::WindowLast);
        CheckRoundTrip(range);
    } else {
        FUZZ_CHECK(!reason.empty());
    }
}
