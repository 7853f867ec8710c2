#include "ComparedFiles.h"

#include "AreaTable.h"

TComparedFiles::TComparedFiles(const TCompareOptions& options) : Compared(options) {}

bool TComparedFiles::LoadAndBuild(const TLoader& load) {
    for (const TComparison::TSide side : {TComparison::Old, TComparison::New})
        Loaded[side] = load(side, Streams[side]);
    bool built = true;
    for (const TComparison::TSide side : {TComparison::Old, TComparison::New})
        if (!Loaded[side] || !Compared.Build(side, Streams[side]))
            built = false;
    return built;
}

bool TComparedFiles::Comparable() const {
    return Loaded[TComparison::Old] && Loaded[TComparison::New] && Compared.SectionFound(TComparison::Old) &&
           Compared.SectionFound(TComparison::New);
}

std::vector<TAreaDiff> TComparedFiles::CompareEveryArea() {
    std::vector<TAreaDiff> areas;
    // Rows without an area are left out, so an index into the result is not a row number;
    // TAreaDiff::Row is.
    for (const TAreaRow& row : AreaTable)
        if (row.Area != nullptr)
            areas.push_back(Compared.CompareRow(row.Row));
    return areas;
}

std::size_t TComparedFiles::RecordLine(TComparison::TSide side) const {
    return Compared.Image(side).RecordLine(Streams[side]);
}
