/*
 * Gathers a file's layout, written ranges and area usage from an image the caller has already
 * read.
 */
#include "UsageSummary.h"

#include "MemoryWindow.h"

TUsageSummary TUsageSummary::Make(const TMemoryStream& stream, const THexFileData& image, bool built) {
    TUsageSummary summary;
    summary.Layout = TFileLayout::Scan(stream, MemoryWindow::SectionName);
    summary.Written = image.WrittenRanges();
    summary.Areas = TAreaUsage::ForAreaTable(image);
    summary.Complete = built;
    return summary;
}
