#include "AreaUsage.h"

#include "AreaTable.h"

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
        }
        areas.push_back(usage);
    }
    return areas;
}
