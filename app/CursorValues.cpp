#include "CursorValues.h"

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
    const int row = AreaRowHolding(address);
    const TAreaBounds* area = row > 0 ? AreaTable[std::size_t(row - 1)].Area : nullptr;
    panel.Show(*values, area != nullptr ? area->Title : "", selection);
}
