#pragma once

#include "ByteValues.h"

#include <cstdint>
#include <optional>

class TListingNavigator;
class TValuePanel;
class THexFileData;

// What the value panel shows: the values at the memo's text cursor (the byte it stands on, or the first of
// the selected ones, with the selection's count and CRC), or those of an address a go-to marked.
class TCursorValues {
public:
    static void AtCursor(TValuePanel& panel, const TListingNavigator& navigator, const THexFileData& image);
    static void AtAddress(TValuePanel& panel, const THexFileData& image, std::uint32_t address,
                          const std::optional<TByteValues::TSelection>& selection = std::nullopt);
};
