#pragma once

#include "AreaDiff.h"
#include "CompareOptions.h"
#include "HexFileData.h"
#include "LineDiff.h"
#include "MemoryWindow.h"

#include <string>
#include <string_view>
#include <vector>

// Compares the user software of two compiler output files, area by area.
//
//   TComparison comparison(options);
//   comparison.Build(TComparison::Old, oldStream);   // reports go through the
//   comparison.Build(TComparison::New, newStream);   // thread's report handler
//   TAreaDiff diff = comparison.CompareRow(2);       // row 2, AdressTabelle
//
// Each image is built once; the bytes of the two images decide whether an area
// differs (a changed byte counts even where the listings read alike). Areas
// whose images are equal are not listed at all; the others are listed from both
// images by the area table's own listing operations and compared line by line
// (TLineDiff).
class TComparison {
public:
    enum TSide { Old = 0, New = 1 };

    explicit TComparison(const TCompareOptions& options);

    // False when the build of that side failed: the section is missing (the
    // image stays empty) or a bad record ended it (the image holds what came
    // before it). Either was reported while Building() named that side.
    bool Build(TSide side, TMemoryStream& stream);
    TSide Building() const { return Current; }
    bool SectionFound(TSide side) const { return Found[side]; }
    bool ImagesEqual();
    THexFileData& Image(TSide side) { return side == Old ? OldImage : NewImage; }
    const THexFileData& Image(TSide side) const { return side == Old ? OldImage : NewImage; }

    // Row 1..21 of the area table; a row without an area never differs.
    TAreaDiff CompareRow(int row);
    // Any range of the window, listed as a titled dump.
    TAreaDiff CompareRange(const TAddressRange& range);
    // Every selected row (index 0 is row 1), in table order.
    std::vector<TAreaDiff> CompareRows(const std::vector<bool>& selected);
    // The changed bytes of the window that no area of the table holds.
    std::size_t BytesChangedOutsideTheAreas() const;

    const TCompareOptions& Options() const { return Opts; }

private:
    template <typename TLister>
    void List(TSide side, std::size_t bytes, TListingLines& listing, bool& ended, const TLister& lister);
    template <typename TLister>
    void CompareListings(TAreaDiff& diff, std::uint32_t first, std::uint32_t last, const TLister& lister);
    std::size_t BytesChanged(std::uint32_t first, std::uint32_t last) const;
    bool ByteChanged(std::uint32_t address) const;
    std::uint8_t ChangedCells(std::uint32_t address, std::uint8_t count) const;
    void MarkChangedCells(std::vector<THunk>& hunks) const;

    TCompareOptions Opts;
    THexFileData OldImage{MemoryWindow::First, MemoryWindow::Last, 0};
    THexFileData NewImage{MemoryWindow::First, MemoryWindow::Last, 0};
    TListingLines Listings[2];
    std::vector<std::uint8_t> DumpBytes[2]; // each listing line's bytes if it is a dump line, else 0
    TLineDiff Differ;
    TSide Current = Old;
    bool Found[2] = {false, false};
    int Equal = -1; // -1 not yet known
};
