#include "Comparison.h"

#include "AreaTable.h"
#include "Ausgabe.h"
#include "DumpLayout.h"
#include "LineDiff.h"
#include "Memo.h"
#include "MemoryWindow.h"
#include "User.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr const char* SectionName = MemoryWindow::SectionName;

} // namespace

TComparison::TComparison(const TCompareOptions& options) : Opts(options) {}

bool TComparison::Build(TSide side, TMemoryStream& stream) {
    Current = side;
    Equal = -1;
    stream.Seek(0);
    try {
        const bool built = Image(side).Read(stream, SectionName);
        Found[side] = true;
        return built;
    } catch (const E_ErrorStr&) {
        Found[side] = false;
        return false;
    }
}

// With the unwritten bytes shown, which bytes records wrote is part of what is compared.
bool TComparison::ImagesEqual() {
    if (Equal < 0) {
        const bool bytes = std::memcmp(OldImage.Data(), NewImage.Data(), OldImage.BufferSize()) == 0;
        Equal = bytes && (!Opts.Listing.Gaps || OldImage.WrittenRanges() == NewImage.WrittenRanges()) ? 1 : 0;
    }
    return Equal == 1;
}

// Both images cover the same window, so one offset serves both. With the
// unwritten bytes shown, a byte that only one side wrote counts as changed too.
std::size_t TComparison::BytesChanged(std::uint32_t first, std::uint32_t last) const {
    std::size_t changed = 0;
    for (std::uint32_t i = 0; i <= last - first; ++i)
        changed += ByteChanged(first + i) ? 1 : 0;
    return changed;
}

// The window's addresses between the areas, counted from one area's end (or the window's start) to the next
// area's start (or the window's end); areas that overlap count as one.
std::size_t TComparison::BytesChangedOutsideTheAreas() const {
    if (!OldImage.HasData() || !NewImage.HasData())
        return 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> areas;
    for (const TAreaRow& row : AreaTable)
        if (row.Area != nullptr)
            areas.emplace_back(row.Area->First, row.Area->Last);
    std::sort(areas.begin(), areas.end());
    const std::uint32_t last = OldImage.AddrStart() + (OldImage.BufferSize() - 1);
    std::uint32_t next = OldImage.AddrStart(); // the first address not yet counted nor in an area
    std::size_t changed = 0;
    for (const auto& [areaFirst, areaLast] : areas) {
        if (areaFirst > next)
            changed += BytesChanged(next, std::min(areaFirst - 1, last));
        if (areaLast >= last)
            return changed;
        next = std::max(next, areaLast + 1);
    }
    return next <= last ? changed + BytesChanged(next, last) : changed;
}

bool TComparison::ByteChanged(std::uint32_t address) const {
    const std::size_t offset = address - OldImage.AddrStart();
    const bool writtenDiffers =
        Opts.Listing.Gaps && OldImage.IsWritten(address) != NewImage.IsWritten(address);
    return OldImage.Data()[offset] != NewImage.Data()[offset] || writtenDiffers;
}

std::uint8_t TComparison::ChangedCells(std::uint32_t address, std::uint8_t count) const {
    std::uint8_t cells = 0;
    for (std::uint32_t cell = 0; cell < count; ++cell)
        if (address + cell <= OldImage.AddrEnd() && ByteChanged(address + cell))
            cells = std::uint8_t(cells | (1U << cell));
    return cells;
}

// A hunk's lines follow its two listings from their starts: a removed line is the old listing's next, an
// added one the new listing's, a context line both.
void TComparison::MarkChangedCells(std::vector<THunk>& hunks) const {
    for (THunk& hunk : hunks) {
        std::size_t next[2] = {hunk.OldStart - 1, hunk.NewStart - 1};
        for (TDiffLine& line : hunk.Lines) {
            const bool old = line.Mark != '+';
            const bool added = line.Mark != '-';
            if (line.Mark != ' ') {
                const TSide side = old ? Old : New;
                const std::size_t i = next[side];
                const std::uint32_t address = Listings[side].Address(i);
                if (address != TListingLines::NoAddress)
                    line.ChangedCells = ChangedCells(address, DumpBytes[side][i]);
            }
            next[Old] += old ? 1 : 0;
            next[New] += added ? 1 : 0;
        }
    }
}

// The buffers of a listing keep their room from area to area. They get room
// at once for what an area's listing usually needs (a line of a text table
// stands for 2 bytes or more, of some 10 characters each; a dump line for 8),
// since each move to a larger buffer is costly.
template <typename TLister>
void TComparison::List(TSide side, std::size_t bytes, TListingLines& listing, bool& ended,
                       const TLister& lister) {
    Current = side;
    listing.Clear();
    listing.Reserve(bytes / 2 + 64, bytes * 10 + 4096);
    std::vector<std::uint8_t>& dumpBytes = DumpBytes[side];
    dumpBytes.clear();
    TMemo memo;
    memo.SetLineHandler([&listing, &dumpBytes](std::string_view line, const TLineInfo& info) {
        listing.Add(line, info);
        const bool dump = info.Kind == TLineInfo::TKind::Dump;
        dumpBytes.push_back(
            dump ? std::uint8_t(std::min<std::uint32_t>(info.Count, TDumpLayout::BytesPerLine)) : 0);
    });
    TAusgabe ausgabe(&memo);
    ausgabe.SetOptions(Opts.Listing);
    TUser user(&ausgabe);
    ended = false;
    try {
        lister(user, Image(side));
    } catch (const E_ErrorStr&) {
        ended = true;
    }
    ausgabe.Finish();
}

template <typename TLister>
void TComparison::CompareListings(TAreaDiff& diff, std::uint32_t first, std::uint32_t last,
                                  const TLister& lister) {
    if (ImagesEqual())
        return;
    diff.BytesChanged = BytesChanged(first, last);
    List(Old, last - first + 1, Listings[Old], diff.OldEnded, lister);
    List(New, last - first + 1, Listings[New], diff.NewEnded, lister);
    diff.Hunks = Differ.Hunks(Listings[Old], Listings[New], Opts.Context);
    MarkChangedCells(diff.Hunks);
    for (const THunk& hunk : diff.Hunks)
        for (const TDiffLine& line : hunk.Lines) {
            diff.LinesRemoved += line.Mark == '-' ? 1 : 0;
            diff.LinesAdded += line.Mark == '+' ? 1 : 0;
        }
    diff.Differs = diff.BytesChanged != 0 || !diff.Hunks.empty() || diff.OldEnded != diff.NewEnded;
}

TAreaDiff TComparison::CompareRow(int row) {
    TAreaDiff diff;
    diff.Row = row;
    const TAreaRow& areaRow = AreaTable[static_cast<std::size_t>(row - 1)];
    if (areaRow.Area == nullptr)
        return diff;
    CompareListings(
        diff, areaRow.Area->First, areaRow.Area->Last,
        [this, &areaRow](TUser& user, THexFileData& image) { areaRow.List(user, image, Opts.Dump); });
    return diff;
}

TAreaDiff TComparison::CompareRange(const TAddressRange& range) {
    TAreaDiff diff;
    diff.Range = range;
    CompareListings(diff, range.First, range.Last,
                    [&range](TUser& user, THexFileData& image) { user.Bereich(image, range); });
    return diff;
}

std::vector<TAreaDiff> TComparison::CompareRows(const std::vector<bool>& selected) {
    std::vector<TAreaDiff> diffs;
    for (std::size_t i = 0; i < selected.size() && i < AreaTable.size(); ++i)
        if (selected[i])
            diffs.push_back(CompareRow(static_cast<int>(i) + 1));
    return diffs;
}
