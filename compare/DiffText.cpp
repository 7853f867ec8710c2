/*
 * Lays out finished area comparisons as text, either as unified diffs or as one count line an area
 * with a total. UnifiedWithKinds alone fixes the order of the unified lines; Unified passes them
 * on without kind and cells, and Lines gathers either form into a vector. Nothing is compared
 * here: the flags, counts and hunks of TAreaDiff are taken as they stand, and no state is kept
 * between calls.
 */
#include "DiffText.h"

#include "AreaTable.h"
#include "LineFormat.h"

namespace {

constexpr std::size_t NameWidth = 20;

// Rows count from 1, so row 2 is AreaTable[1]. A range's diff has Row 0 and must not come here,
// since 0 - 1 would turn into a huge index; the callers test for it first.
const TAreaRow& RowOf(const TAreaDiff& diff) {
    return AreaTable[static_cast<std::size_t>(diff.Row - 1)];
}

// Just a count of 1 takes the singular, so 0 reads as a plural.
void AppendCount(std::string& text, std::size_t count, const char* one, const char* many) {
    LineFormat::AppendDec(text, static_cast<std::uint32_t>(count), 1);
    text += count == 1 ? one : many;
}

// A count of 1 is left out, as unified diffs do: start 3 with count 3 gives "3,3", with count 1
// "3", with count 0 "3,0".
void AppendRange(std::string& text, std::size_t start, std::size_t count) {
    LineFormat::AppendDec(text, static_cast<std::uint32_t>(start), 1);
    if (count != 1) {
        text += ',';
        LineFormat::AppendDec(text, static_cast<std::uint32_t>(count), 1);
    }
}

// "2 lines changed (-1 +1), 1 byte changed"
void AppendCounts(std::string& text, std::size_t removed, std::size_t added, std::size_t bytes) {
    // A line that was replaced counts twice, once removed and once added.
    AppendCount(text, removed + added, " line changed (-", " lines changed (-");
    LineFormat::AppendDec(text, static_cast<std::uint32_t>(removed), 1);
    text += " +";
    LineFormat::AppendDec(text, static_cast<std::uint32_t>(added), 1);
    text += "), ";
    AppendCount(text, bytes, " byte changed", " bytes changed");
}

} // namespace

std::string TDiffText::Header(const TAreaDiff& diff) {
    if (diff.Row == 0)
        return "=== Bereich " + diff.Range.Text();
    const TAreaRow& row = RowOf(diff);
    std::string text = "=== ";
    text += row.Name;
    if (row.Area != nullptr) {
        text += ": ";
        text += row.Area->Title;
        text += ' ';
        text += TAddressRange{row.Area->First, row.Area->Last}.Text();
    }
    return text;
}

std::string TDiffText::HunkHeader(const THunk& hunk) {
    std::string text = "@@ -";
    AppendRange(text, hunk.OldStart, hunk.OldCount);
    text += " +";
    AppendRange(text, hunk.NewStart, hunk.NewCount);
    text += " @@";
    if (hunk.HasAddress) {
        text += ' ';
        LineFormat::AppendAddress(text, hunk.Address);
    }
    return text;
}

void TDiffText::Unified(const TAreaDiff& diff, const std::string& oldName, const std::string& newName,
                        const TSink& sink, const TSink& pathSink) {
    // The default pathSink is an empty function, which tests false, so the paths then go to sink
    // in their place among the other lines.
    const TSink& paths = pathSink ? pathSink : sink;
    UnifiedWithKinds(diff, oldName, newName, [&](std::string_view line, TLineKind kind, std::uint8_t) {
        (kind == TLineKind::OldPath || kind == TLineKind::NewPath ? paths : sink)(line);
    });
}

void TDiffText::UnifiedWithKinds(const TAreaDiff& diff, const std::string& oldName,
                                 const std::string& newName, const TKindSink& sink) {
    // An area that does not differ gives no line at all, not even a header, so callers may pass
    // every diff.
    if (!diff.Differs)
        return;
    // These three calls are what HeadLines counts; the two must change together. An area whose
    // bytes changed while its listings read alike has no hunks and ends after them.
    sink(Header(diff), TLineKind::Header, 0);
    sink("--- " + oldName, TLineKind::OldPath, 0);
    sink("+++ " + newName, TLineKind::NewPath, 0);
    // One buffer serves all hunk lines, so the view a sink gets holds only during that call; a
    // sink that keeps lines must copy them, as the one in Lines does.
    std::string line;
    for (const THunk& hunk : diff.Hunks) {
        sink(HunkHeader(hunk), TLineKind::HunkHeader, 0);
        for (const TDiffLine& diffLine : hunk.Lines) {
            line.assign(1, diffLine.Mark);
            line += diffLine.Text;
            sink(line,
                 diffLine.Mark == '-'   ? TLineKind::Removed
                 : diffLine.Mark == '+' ? TLineKind::Added
                                        : TLineKind::Same,
                 diffLine.ChangedCells);
        }
    }
}

std::string TDiffText::StatLine(const TAreaDiff& diff) {
    std::string text = diff.Row == 0 ? diff.Range.Text() : std::string(RowOf(diff).Name);
    // "AdressTabelle" has 13 characters and gets 7 spaces; a name of 20 or more still gets one, so
    // that it never runs into the count.
    text.append(text.size() < NameWidth ? NameWidth - text.size() : 1, ' ');
    AppendCounts(text, diff.LinesRemoved, diff.LinesAdded, diff.BytesChanged);
    return text;
}

std::string TDiffText::StatTotal(const std::vector<TAreaDiff>& diffs) {
    std::size_t areas = 0;
    std::size_t removed = 0;
    std::size_t added = 0;
    for (const TAreaDiff& diff : diffs) {
        areas += diff.Differs ? 1 : 0;
        removed += diff.LinesRemoved;
        added += diff.LinesAdded;
    }
    std::string text;
    AppendCount(text, areas, " area differs: ", " areas differ: ");
    AppendCounts(text, removed, added, TAreaDiff::TotalBytes(diffs));
    return text;
}

std::vector<std::string> TDiffText::Lines(const std::vector<TAreaDiff>& diffs, const std::string& oldName,
                                          const std::string& newName, bool stat) {
    std::vector<std::string> lines;
    const TSink sink = [&lines](std::string_view line) { lines.emplace_back(line); };
    for (const TAreaDiff& diff : diffs) {
        if (stat && diff.Differs)
            lines.push_back(StatLine(diff));
        else if (!stat)
            Unified(diff, oldName, newName, sink);
    }
    // The total is written even if no area differs, so the stat form has at least one line.
    if (stat)
        lines.push_back(StatTotal(diffs));
    return lines;
}
