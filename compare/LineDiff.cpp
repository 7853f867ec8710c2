#include "LineDiff.h"

#include <dtl/dtl.hpp>

#include <string_view>
#include <tuple>
#include <unordered_set>

namespace {

using TEdit = TLineDiff::TEdit;
using TOp = TLineDiff::TOp;
using TLines = TLineDiff::TLines;
using TEdits = TLineDiff::TEdits;

// Beyond this many line pairs in one gap the edit script is written without a
// search: every old line removed, every new line added. Still a correct diff.
constexpr std::size_t SearchLimit = std::size_t{1} << 24;

using TKey = TLineDiff::TKey;

bool operator==(const TKey& a, const TKey& b) {
    return std::tie(a.Segment, a.Address, a.After) == std::tie(b.Segment, b.Address, b.After);
}
bool operator<(const TKey& a, const TKey& b) {
    return std::tie(a.Segment, a.Address, a.After) < std::tie(b.Segment, b.Address, b.After);
}

void Keys(const TLines& lines, TLineDiff::TKeys& keys) {
    keys.clear();
    keys.reserve(lines.size());
    TKey key;
    bool addressed = false;
    for (const std::string_view line : lines) {
        std::uint32_t address = 0;
        if (TLineDiff::LineAddress(line, address)) {
            if (addressed && address <= key.Address)
                ++key.Segment;
            key.Address = address;
            key.After = 0;
            addressed = true;
        } else {
            ++key.After;
        }
        keys.push_back(key);
    }
}

class TEditWriter {
public:
    explicit TEditWriter(TEdits& edits) : Edits(edits) {}

    void Same() { Edits.push_back({TOp::Same, Index(Old++), Index(New++)}); }
    void Removed() { Edits.push_back({TOp::Removed, Index(Old++), Index(New)}); }
    void Added() { Edits.push_back({TOp::Added, Index(Old), Index(New++)}); }

    // The lines from the cursors up to oldEnd and newEnd, none of them anchors.
    void Gap(const TLines& oldLines, const TLines& newLines, std::size_t oldEnd, std::size_t newEnd) {
        const std::size_t m = oldEnd - Old;
        const std::size_t n = newEnd - New;
        if (m != 0 && n != 0 && m * n <= SearchLimit && AnyCommon(oldLines, newLines, oldEnd, newEnd))
            Search(oldLines, newLines, oldEnd, newEnd);
        while (Old < oldEnd)
            Removed();
        while (New < newEnd)
            Added();
    }

private:
    static std::uint32_t Index(std::size_t i) { return static_cast<std::uint32_t>(i); }

    bool AnyCommon(const TLines& oldLines, const TLines& newLines, std::size_t oldEnd,
                   std::size_t newEnd) const {
        std::unordered_set<std::string_view> seen(oldLines.begin() + static_cast<std::ptrdiff_t>(Old),
                                                  oldLines.begin() + static_cast<std::ptrdiff_t>(oldEnd));
        for (std::size_t j = New; j < newEnd; ++j)
            if (seen.count(newLines[j]) != 0)
                return true;
        return false;
    }

    void Search(const TLines& oldLines, const TLines& newLines, std::size_t oldEnd, std::size_t newEnd) {
        const std::vector<std::string_view> a(oldLines.begin() + static_cast<std::ptrdiff_t>(Old),
                                              oldLines.begin() + static_cast<std::ptrdiff_t>(oldEnd));
        const std::vector<std::string_view> b(newLines.begin() + static_cast<std::ptrdiff_t>(New),
                                              newLines.begin() + static_cast<std::ptrdiff_t>(newEnd));
        dtl::Diff<std::string_view, std::vector<std::string_view>> diff(a, b);
        diff.compose();
        for (const auto& [line, info] : diff.getSes().getSequence()) {
            if (info.type == dtl::SES_COMMON)
                Same();
            else if (info.type == dtl::SES_DELETE)
                Removed();
            else
                Added();
        }
    }

    TEdits& Edits;
    std::size_t Old = 0;
    std::size_t New = 0;
};

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

} // namespace

bool TLineDiff::LineAddress(std::string_view line, std::uint32_t& address) {
    constexpr std::size_t Digits = 6;
    if (line.size() < Digits + 1 || (line[Digits] != ':' && line[Digits] != ' '))
        return false;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < Digits; ++i) {
        if (!IsHexDigit(line[i]))
            return false;
        value = value << 4 | static_cast<std::uint32_t>(HexValue(line[i]));
    }
    address = value;
    return true;
}

const TLineDiff::TEdits& TLineDiff::Edits(const TLines& oldLines, const TLines& newLines) {
    Keys(oldLines, OldKeys);
    Keys(newLines, NewKeys);
    const TKeys& oldKeys = OldKeys;
    const TKeys& newKeys = NewKeys;
    EditList.clear();
    EditList.reserve(oldLines.size() > newLines.size() ? oldLines.size() : newLines.size());
    TEditWriter writer(EditList);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < oldLines.size() && j < newLines.size()) {
        if (oldKeys[i] == newKeys[j]) {
            if (oldLines[i] == newLines[j]) {
                writer.Gap(oldLines, newLines, i, j);
                writer.Same();
            }
            ++i;
            ++j;
        } else if (oldKeys[i] < newKeys[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    writer.Gap(oldLines, newLines, oldLines.size(), newLines.size());
    return EditList;
}

std::vector<THunk> TLineDiff::Hunks(const TLines& oldLines, const TLines& newLines, std::size_t context) {
    return Hunks(Edits(oldLines, newLines), oldLines, newLines, context);
}

namespace {

// The index one past the last edit of the hunk that holds the change at `first`:
// changes less than 2 * context common lines apart share a hunk.
std::size_t HunkEnd(const TEdits& edits, std::size_t first, std::size_t context) {
    std::size_t last = first;
    std::size_t k = first + 1;
    while (k < edits.size()) {
        if (edits[k].Op != TOp::Same) {
            last = k++;
            continue;
        }
        std::size_t run = k;
        while (run < edits.size() && edits[run].Op == TOp::Same)
            ++run;
        if (run == edits.size() || run - k > 2 * context)
            break;
        last = run;
        k = run + 1;
    }
    return last + 1 + context < edits.size() ? last + 1 + context : edits.size();
}

THunk MakeHunk(const TEdits& edits, std::size_t begin, std::size_t end, const TLines& oldLines,
               const TLines& newLines) {
    THunk hunk;
    const std::size_t oldFirst = edits[begin].Old;
    const std::size_t newFirst = edits[begin].New;
    hunk.Lines.reserve(end - begin);
    for (std::size_t k = begin; k < end; ++k) {
        const TEdit& edit = edits[k];
        const std::string_view text = edit.Op == TOp::Added ? newLines[edit.New] : oldLines[edit.Old];
        hunk.OldCount += edit.Op != TOp::Added ? 1 : 0;
        hunk.NewCount += edit.Op != TOp::Removed ? 1 : 0;
        if (!hunk.HasAddress)
            hunk.HasAddress = TLineDiff::LineAddress(text, hunk.Address);
        hunk.Lines.push_back({static_cast<char>(edit.Op), std::string(text)});
    }
    hunk.OldStart = hunk.OldCount != 0 ? oldFirst + 1 : oldFirst;
    hunk.NewStart = hunk.NewCount != 0 ? newFirst + 1 : newFirst;
    return hunk;
}

} // namespace

std::vector<THunk> TLineDiff::Hunks(const TEdits& edits, const TLines& oldLines, const TLines& newLines,
                                    std::size_t context) {
    std::vector<THunk> hunks;
    std::size_t k = 0;
    while (k < edits.size()) {
        if (edits[k].Op == TOp::Same) {
            ++k;
            continue;
        }
        const std::size_t begin = k >= context ? k - context : 0;
        const std::size_t end = HunkEnd(edits, k, context);
        hunks.push_back(MakeHunk(edits, begin, end, oldLines, newLines));
        k = end;
    }
    return hunks;
}
