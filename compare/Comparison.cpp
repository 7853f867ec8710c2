#include "Comparison.h"

#include "AreaTable.h"
#include "Ausgabe.h"
#include "LineDiff.h"
#include "Memo.h"
#include "User.h"

#include <cstring>

namespace {

constexpr const char* SectionName = "UserSoftware";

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

bool TComparison::ImagesEqual() {
    if (Equal < 0)
        Equal = std::memcmp(OldImage.Data(), NewImage.Data(), OldImage.BufferSize()) == 0 ? 1 : 0;
    return Equal == 1;
}

// Both images cover the same window, so one offset serves both.
std::size_t TComparison::BytesChanged(std::uint32_t first, std::uint32_t last) {
    const std::uint8_t* oldBytes = OldImage.Data() + (first - OldImage.AddrStart());
    const std::uint8_t* newBytes = NewImage.Data() + (first - OldImage.AddrStart());
    std::size_t changed = 0;
    for (std::uint32_t i = 0; i <= last - first; ++i)
        changed += oldBytes[i] != newBytes[i] ? 1 : 0;
    return changed;
}

// The buffers of a listing keep their room from area to area.
void TComparison::List(TSide side, int row, TListing& listing, bool& ended) {
    Current = side;
    const TAreaRow& area = AreaTable[static_cast<std::size_t>(row - 1)];
    listing.Text.clear();
    listing.Ends.clear();
    listing.Lines.clear();
    TMemo memo;
    memo.SetLineHandler([&listing](std::string_view line) {
        listing.Text += line;
        listing.Ends.push_back(listing.Text.size());
    });
    TAusgabe ausgabe(&memo);
    TUser user(&ausgabe);
    ended = false;
    try {
        area.List(user, Image(side), Opts.Dump);
    } catch (const E_ErrorStr&) {
        ended = true;
    }
    std::size_t start = 0;
    for (const std::size_t end : listing.Ends) {
        listing.Lines.emplace_back(listing.Text.data() + start, end - start);
        start = end;
    }
}

TAreaDiff TComparison::CompareRow(int row) {
    TAreaDiff diff;
    diff.Row = row;
    const TAreaBounds* area = AreaTable[static_cast<std::size_t>(row - 1)].Area;
    if (area == nullptr || ImagesEqual())
        return diff;
    diff.BytesChanged = BytesChanged(area->First, area->Last);
    List(Old, row, Listings[Old], diff.OldEnded);
    List(New, row, Listings[New], diff.NewEnded);
    diff.Hunks = Differ.Hunks(Listings[Old].Lines, Listings[New].Lines, Opts.Context);
    for (const THunk& hunk : diff.Hunks)
        for (const TDiffLine& line : hunk.Lines) {
            diff.LinesRemoved += line.Mark == '-' ? 1 : 0;
            diff.LinesAdded += line.Mark == '+' ? 1 : 0;
        }
    diff.Differs = diff.BytesChanged != 0 || !diff.Hunks.empty() || diff.OldEnded != diff.NewEnded;
    return diff;
}

std::vector<TAreaDiff> TComparison::CompareRows(const std::vector<bool>& selected) {
    std::vector<TAreaDiff> diffs;
    for (std::size_t i = 0; i < selected.size() && i < AreaTable.size(); ++i)
        if (selected[i])
            diffs.push_back(CompareRow(static_cast<int>(i) + 1));
    return diffs;
}
