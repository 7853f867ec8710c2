/*
 * Counts the written, written 0xFF and unwritten bytes of address ranges in an image. ByAddress
 * takes the area table's results, sorts them and fills the gaps with plain ranges.
 */
#include "AreaUsage.h"

#include "AreaTable.h"

#include <algorithm>

TAreaUsage TAreaUsage::Count(const THexFileData& image, const TAddressRange& range) {
    TAreaUsage usage{{}, "", range};
    usage.Written = image.CountWritten(range.First, range.Last);
    usage.WrittenFF = image.CountWrittenFF(range.First, range.Last);
    usage.Unwritten = range.Size() - usage.Written;
    return usage;
}

std::vector<TAreaUsage> TAreaUsage::ForAreaTable(const THexFileData& image) {
    std::vector<TAreaUsage> areas;
    for (const TAreaRow& row : AreaTable) {
        TAreaUsage usage{row.Name, nullptr, {}};
        if (row.Area != nullptr) {
            usage = Count(image, {row.Area->First, row.Area->Last});
            usage.Name = row.Name;
            usage.Title = row.Area->Title;
            usage.Row = row.Row;
        }
        areas.push_back(usage);
    }
    return areas;
}

std::vector<TAreaUsage> TAreaUsage::ByAddress(const THexFileData& image) {
    std::vector<TAreaUsage> areas = ForAreaTable(image);
    // Rows without an area carry the range {0, 0} and would sort in as if they lay at address 0.
    std::erase_if(areas, [](const TAreaUsage& a) { return !a.HasArea(); });
    std::sort(areas.begin(), areas.end(),
              [](const TAreaUsage& a, const TAreaUsage& b) { return a.Range.First < b.Range.First; });
    std::vector<TAreaUsage> window;
    // The first address not yet covered: after an area 0x100..0x1FF it is 0x200, and an area
    // starting there leaves no gap.
    std::uint32_t next = image.AddrStart();
    for (const TAreaUsage& area : areas) {
        if (area.Range.First > next)
            window.push_back(Count(image, {next, area.Range.First - 1}));
        window.push_back(area);
        next = area.Range.Last + 1;
    }
    // After an area ending at 0xFFFFFFFF, next wraps to 0 and nothing is left to add.
    if (next <= image.AddrEnd() && next != 0)
        window.push_back(Count(image, {next, image.AddrEnd()}));
    return window;
}
