/*
 * Reduces the asked ranges to sorted, disjoint ones inside the image, derives from them the runs
 * to export, and copies out the bytes of any address range. With a fill byte the asked ranges are
 * themselves the runs; without one only the written parts are. AppendBytes relies on the order
 * that Merged establishes.
 */
#include "ExportSelection.h"

#include <algorithm>

namespace {

std::vector<TAddressRange> Merged(std::vector<TAddressRange> ranges, const THexFileData& image) {
    std::vector<TAddressRange> merged;
    for (TAddressRange& r : ranges) {
        r.First = std::max(r.First, image.AddrStart());
        r.Last = std::min(r.Last, image.AddrEnd());
    }
    // Clipping leaves a range that lies wholly outside the window with Last below First, which is
    // how it is recognised and dropped here.
    std::erase_if(ranges, [](const TAddressRange& r) { return r.Last < r.First; });
    std::sort(ranges.begin(), ranges.end(),
              [](const TAddressRange& a, const TAddressRange& b) { return a.First < b.First; });
    for (const TAddressRange& r : ranges) {
        // Adjoining ranges are joined as well as overlapping ones: 0x100-0x1FF and 0x200-0x2FF
        // become 0x100-0x2FF. Adding in 64 bits keeps a Last of 0xFFFFFFFF from wrapping to 0.
        if (!merged.empty() && r.First <= merged.back().Last + std::uint64_t{1})
            merged.back().Last = std::max(merged.back().Last, r.Last);
        else
            merged.push_back(r);
    }
    return merged;
}

} // namespace

TExportSelection::TExportSelection(const THexFileData& image, std::vector<TAddressRange> ranges,
                                   std::optional<std::uint8_t> fill)
    : Image(image), AskedRanges(Merged(std::move(ranges), image)), Fill(fill.value_or(0xFF)),
      Filled(fill.has_value()) {
    if (Filled) {
        RunRanges = AskedRanges;
        return;
    }
    for (const TAddressRange& r : AskedRanges) {
        const std::vector<TAddressRange> written = Image.WrittenRanges(r.First, r.Last);
        RunRanges.insert(RunRanges.end(), written.begin(), written.end());
    }
}

// Run by run rather than byte by byte: the asked ranges that meet range and, within them, the written runs.
void TExportSelection::AppendBytes(TAddressRange range, std::vector<std::uint8_t>& bytes) const {
    bytes.reserve(bytes.size() + range.Size());
    // The first address not yet output; 64 bits wide, so that it can stand one past 0xFFFFFFFF.
    std::uint64_t next = range.First;
    const auto fillTo = [&](std::uint64_t end) { // up to, not including, end
        if (end > next)
            bytes.insert(bytes.end(), static_cast<std::size_t>(end - next), Fill);
        next = std::max(next, end);
    };
    // The asked ranges are sorted and disjoint: only those from the first that ends in range are visited.
    const auto from = std::partition_point(AskedRanges.begin(), AskedRanges.end(),
                                           [&](const TAddressRange& r) { return r.Last < range.First; });
    for (auto it = from; it != AskedRanges.end() && it->First <= range.Last; ++it) {
        const TAddressRange& asked = *it;
        const std::uint32_t first = std::max(asked.First, range.First);
        const std::uint32_t last = std::min(asked.Last, range.Last);
        fillTo(first);
        if (Image.HasData()) {
            // Gaps before and between written runs are filled: for 0x100-0x10F with only
            // 0x104-0x107 written, 4 fill bytes, 4 data bytes and 8 fill bytes come out.
            for (const TAddressRange& written : Image.WrittenRanges(first, last)) {
                fillTo(written.First);
                const std::uint8_t* data = Image.Data() + (written.First - Image.AddrStart());
                bytes.insert(bytes.end(), data, data + written.Size());
                next = std::uint64_t{written.Last} + 1;
            }
        }
    }
    // Fills the rest, so exactly range.Size() bytes are appended even where no asked range meets
    // it.
    fillTo(std::uint64_t{range.Last} + 1);
}
