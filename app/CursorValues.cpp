/*
 * Turns the cursor's byte range or a given address into what the value panel shows; AtCursor ends
 * in AtAddress, and either empties the panel when there are no bytes to read.
 */
#include "CursorValues.h"

#include "AreaCaptions.h"
#include "AreaTable.h"
#include "HexFileData.h"
#include "ListingNavigator.h"
#include "ValuePanel.h"

void TCursorValues::AtCursor(TValuePanel& panel, const TListingNavigator& navigator,
                             const THexFileData& image) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    if (!navigator.BytesAtCursor(first, last) || !image.HasData()) {
        panel.ShowNothing();
        return;
    }
    std::optional<TByteValues::TSelection> selection;
    // Equal ends are a single byte and pass no selection; 20000 to 20003 passes one computed over
    // that range.
    if (last > first)
        selection = TByteValues::Selected(image, first, last);
    AtAddress(panel, image, first, selection);
}

void TCursorValues::AtAddress(TValuePanel& panel, const THexFileData& image, std::uint32_t address,
                              const std::optional<TByteValues::TSelection>& selection) {
    const std::optional<TByteValues> values = TByteValues::At(image, address);
    if (!values) {
        panel.ShowNothing();
        return;
    }
    panel.Show(*values, TAreaCaptions::Caption(AreaRowHolding(address)), selection);
}
