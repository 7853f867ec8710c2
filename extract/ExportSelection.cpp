#include "ExportSelection.h"

#include <algorithm>

namespace {

std::vector<TAddressRange> Merged(std::vector<TAddressRange> ranges, const THexFileData& image) {
    std::vector<TAddressRange> merged;
    for (TAddressRange& r : ranges) {
        r.First = std::max(r.First, image.AddrStart());
        r.Last = std::min(r.Last, image.AddrEnd());
    }
    std::erase_if(ranges, [](const TAddressRange& r) { return r.Last < r.First; });
    std::sort(ranges.begin(), ranges.end(),
              [](const TAddressRange& a, const TAddressRange& b) { return a.First < b.First; });
    for (const TAddressRange& r : ranges) {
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

bool TExportSelection::IsAsked(std::uint32_t address) const {
    const auto after = std::upper_bound(AskedRanges.begin(), AskedRanges.end(), address,
                                        [](std::uint32_t a, const TAddressRange& r) { return a < r.First; });
    return after != AskedRanges.begin() && address <= std::prev(after)->Last;
}

std::uint8_t TExportSelection::ByteAt(std::uint32_t address) const {
    if (!IsAsked(address) || !Image.IsWritten(address) || !Image.HasData())
        return Fill;
    return Image.Data()[address - Image.AddrStart()];
}

void TExportSelection::AppendBytes(TAddressRange range, std::vector<std::uint8_t>& bytes) const {
    bytes.reserve(bytes.size() + range.Size());
    for (std::uint64_t a = range.First; a <= range.Last; ++a)
        bytes.push_back(ByteAt(static_cast<std::uint32_t>(a)));
}
