#pragma once

#include "AddressRange.h"
#include "HexFileData.h"

#include <cstdint>
#include <optional>
#include <vector>

// Which bytes of the image an export holds: the ranges asked, sorted and
// merged, clipped to the window; of them the bytes some record wrote, or
// every byte when a fill byte stands in for the unwritten ones.
//
//   TExportSelection selection(image, ranges, fill);
//   selection.Runs();            // ascending runs of bytes for record formats
//   selection.Span();            // first asked to last asked, for binary and C arrays
//   selection.AppendBytes(range, bytes);  // the image's bytes, or the fill (0xFF unless given)
class TExportSelection {
public:
    TExportSelection(const THexFileData& image, std::vector<TAddressRange> ranges,
                     std::optional<std::uint8_t> fill);

    const std::vector<TAddressRange>& Asked() const { return AskedRanges; }
    const std::vector<TAddressRange>& Runs() const { return RunRanges; }
    bool Empty() const { return AskedRanges.empty(); }
    TAddressRange Span() const { return {AskedRanges.front().First, AskedRanges.back().Last}; }
    std::uint8_t FillByte() const { return Fill; }
    // The bytes of a run (or of the span): the image's where asked and written, else the fill.
    void AppendBytes(TAddressRange range, std::vector<std::uint8_t>& bytes) const;

private:
    const THexFileData& Image;
    std::vector<TAddressRange> AskedRanges;
    std::vector<TAddressRange> RunRanges;
    std::uint8_t Fill;
    bool Filled;
};
