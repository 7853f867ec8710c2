/*
 * Aligns two listings by the keys of their lines and turns the result into unified hunks. Edits
 * walks both listings with a TKeyCursor each; where key and text agree it has the TEditWriter
 * first settle the gap before that anchor, by search or by plain removal and addition, and then
 * write the common line. The edits cover every line of both listings in order, and each records
 * the position on both sides, which Hunks needs to cut them into groups with context and to number
 * these.
 */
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
// The segment weighs most: address 020A00 in segment 1 comes after 020A04 in segment 0.
bool operator<(const TKey& a, const TKey& b) {
    return std::tie(a.Segment, a.Address, a.After) < std::tie(b.Segment, b.Address, b.After);
}

// The keys of a listing's lines, one after another.
class TKeyCursor {
public:
    explicit TKeyCursor(const TLines& lines) : Lines(lines) {
        if (!Lines.empty())
            Take();
    }
    // Must be asked before Key() and Position() are used: at the end the key is still that of the
    // last line, or the initial one for an empty listing.
    bool AtEnd() const { return Index >= Lines.size(); }
    std::size_t Position() const { return Index; }
    const TKey& Key() const { return Current; }
    void Next() {
        if (++Index < Lines.size())
            Take();
    }

private:
    void Take() {
        const std::uint32_t address = Lines.Address(Index);
        if (address != TLines::NoAddress) {
            // An address that does not rise starts a new segment: 020A00, 020A02, 020A00 get
            // segments 0, 0, 1. An equal address counts too, so that two lines with the same
            // address get different keys.
            if (Addressed && address <= Current.Address)
                ++Current.Segment;
            Current.Address = address;
            Current.After = 0;
            Addressed = true;
        } else {
            // Lines before the first address are counted under address 0: After is 1 for the first
            // of them, 2 for the next.
            ++Current.After;
        }
    }

    const TLines& Lines;
    std::size_t Index = 0;
    TKey Current;
    bool Addressed = false;
};

// Old and New are the first lines of each listing not yet written. Each edit moves the cursor of
// the side it uses up and records both, so a removal also tells where it stands in the new
// listing.
class TEditWriter {
public:
    explicit TEditWriter(TEdits& edits) : Edits(edits) {}

    void Same() { Edits.push_back({TOp::Same, Index(Old++), Index(New++)}); }
    void Removed() { Edits.push_back({TOp::Removed, Index(Old++), Index(New)}); }
    void Added() { Edits.push_back({TOp::Added, Index(Old), Index(New++)}); }

    // The lines from the cursors up to oldEnd and newEnd, none of them anchors.
    void Gap(const TLines& oldLines, const TLines& newLines, std::size_t oldEnd, std::size_t newEnd) {
        // Neither end may lie before its cursor, or the difference would wrap; anchors come in
        // rising order on both sides, which ensures it.
        const std::size_t m = oldEnd - Old;
        const std::size_t n = newEnd - New;
        // The search is left out where it cannot find anything, with one side empty or no text in
        // common, and where it would cost too much: 4096 by 4096 lines are still searched, 4097 by
        // 4096 are not.
        if (m != 0 && n != 0 && m * n <= SearchLimit && AnyCommon(oldLines, newLines, oldEnd, newEnd))
            Search(oldLines, newLines, oldEnd, newEnd);
        // After a search nothing is left for these loops, as its script uses up both sides.
        // Without one they write the whole gap, removals first.
        while (Old < oldEnd)
            Removed();
        while (New < newEnd)
            Added();
    }

private:
    static std::uint32_t Index(std::size_t i) { return static_cast<std::uint32_t>(i); }

    static std::vector<std::string_view> Views(const TLines& lines, std::size_t begin, std::size_t end) {
        std::vector<std::string_view> views;
        views.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            views.push_back(lines[i]);
        return views;
    }

    bool AnyCommon(const TLines& oldLines, const TLines& newLines, std::size_t oldEnd,
                   std::size_t newEnd) const {
        std::unordered_set<std::string_view> seen;
        for (std::size_t i = Old; i < oldEnd; ++i)
            seen.insert(oldLines[i]);
        for (std::size_t j = New; j < newEnd; ++j)
            if (seen.count(newLines[j]) != 0)
                return true;
        return false;
    }

    void Search(const TLines& oldLines, const TLines& newLines, std::size_t oldEnd, std::size_t newEnd) {
        const std::vector<std::string_view> a = Views(oldLines, Old, oldEnd);
        const std::vector<std::string_view> b = Views(newLines, New, newEnd);
        dtl::Diff<std::string_view, std::vector<std::string_view>> diff(a, b);
        diff.compose();
        // Only the type of each element is needed, since the script runs through both sides in
        // order and the writer's cursors already know the lines.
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

} // namespace

// The reference is to the member list, so the next call on the same object overwrites the result;
// the list keeps its room for that call.
const TLineDiff::TEdits& TLineDiff::Edits(const TLines& oldLines, const TLines& newLines) {
    EditList.clear();
    EditList.reserve(oldLines.size() > newLines.size() ? oldLines.size() : newLines.size());
    TEditWriter writer(EditList);
    TKeyCursor i(oldLines);
    TKeyCursor j(newLines);
    // Works like the merge of two sorted lists: the side with the smaller key steps on. Lines
    // passed over are not written here but fall into the gap before the next anchor.
    while (!i.AtEnd() && !j.AtEnd()) {
        if (i.Key() == j.Key()) {
            // The same key with another text is no anchor. A line changed from 0x0901 to 0x0911
            // stays in the gap and comes out as one removed and one added line.
            if (oldLines[i.Position()] == newLines[j.Position()]) {
                writer.Gap(oldLines, newLines, i.Position(), j.Position());
                writer.Same();
            }
            i.Next();
            j.Next();
        } else if (i.Key() < j.Key()) {
            i.Next();
        } else {
            j.Next();
        }
    }
    // What follows the last anchor, or both listings whole if there was none.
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
        // With a context of 3, six common lines between two changes keep them in one hunk and
        // seven end it. Common lines that reach the end of the edits have no change after them to
        // join.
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
    // Any kind of edit will do as the first, since each one holds the position on both sides.
    const std::size_t oldFirst = edits[begin].Old;
    const std::size_t newFirst = edits[begin].New;
    hunk.Lines.reserve(end - begin);
    for (std::size_t k = begin; k < end; ++k) {
        const TEdit& edit = edits[k];
        // A common line takes its text and address from the old listing.
        const TLines& lines = edit.Op == TOp::Added ? newLines : oldLines;
        const std::size_t index = edit.Op == TOp::Added ? edit.New : edit.Old;
        const std::string_view text = lines[index];
        hunk.OldCount += edit.Op != TOp::Added ? 1 : 0;
        hunk.NewCount += edit.Op != TOp::Removed ? 1 : 0;
        if (!hunk.HasAddress && lines.Address(index) != TLines::NoAddress) {
            hunk.HasAddress = true;
            hunk.Address = lines.Address(index);
        }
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
        // This cannot reach into the hunk before: more than 2 * context common lines lie between
        // the two, enough for the context of both.
        const std::size_t begin = k >= context ? k - context : 0;
        const std::size_t end = HunkEnd(edits, k, context);
        hunks.push_back(MakeHunk(edits, begin, end, oldLines, newLines));
        k = end;
    }
    return hunks;
}
