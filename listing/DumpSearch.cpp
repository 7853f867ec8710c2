/*
 * Parses hex queries and looks for their bytes among the image values behind a listing. Find
 * gathers adjoining dump lines into a sequence, and whatever breaks the chain has it searched and
 * emptied before the next one starts. The sequence keeps cell values beside the index at which
 * each line begins, so a match found as a plain index can be split into stretches of text per
 * line.
 */
#include "DumpSearch.h"

#include "DumpLayout.h"
#include "HexDigits.h"

#include <algorithm>

namespace {

// '\xA0' is the no-break space of Windows-1252; the range runs from tab to carriage return.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0';
}

// The cells of consecutive dump lines: each byte's value, -1 for one shown as "--".
class TSequence {
public:
    TSequence(const THexFileData& image, bool gaps) : Image(image), Gaps(gaps) {}

    // Clear leaves End as it was, so the address counts only while there are values.
    bool Continues(const TLineInfo& line) const { return !Values.empty() && line.Address == End; }
    bool Empty() const { return Values.empty(); }

    // The line must have passed InImage, since the bytes are read through an unchecked pointer.
    void Add(std::size_t index, const TLineInfo& line) {
        Lines.push_back({index, Values.size()});
        const std::uint8_t* bytes = Image.Data() + (line.Address - Image.AddrStart());
        for (std::uint32_t i = 0; i < line.Count; ++i)
            Values.push_back(Gaps && !Image.IsWritten(line.Address + i) ? -1 : bytes[i]);
        End = line.Address + line.Count;
    }

    void FindIn(const std::vector<std::uint8_t>& bytes, std::vector<TDumpSearch::TMatch>& matches) const {
        std::size_t line = 0; // the line of the cell a match starts at
        // The sum lets a query longer than the sequence end the loop at once, where a difference
        // of sizes would wrap. Moving on by one cell also finds overlapping matches: "00 00" in
        // three zero cells is found at 0 and 1.
        for (std::size_t i = 0; i + bytes.size() <= Values.size(); ++i) {
            while (line + 1 < Lines.size() && Lines[line + 1].FirstCell <= i)
                ++line;
            // The -1 of an unwritten cell equals no byte value, so a gap never matches.
            if (std::equal(bytes.begin(), bytes.end(), Values.begin() + static_cast<std::ptrdiff_t>(i)))
                matches.push_back(Runs(line, i, bytes.size()));
        }
    }

    void Clear() {
        Values.clear();
        Lines.clear();
    }

private:
    struct TLineStart {
        std::size_t Line;
        std::size_t FirstCell; // into Values
    };

    // The cells [first, first + count), the first of them in the sequence's line k, as one run in
    // each line they touch.
    TDumpSearch::TMatch Runs(std::size_t k, std::size_t first, std::size_t count) const {
        // With eight cells a line, cells 6 to 9 give two runs: column 26, length 5 in line k, then
        // column 8, length 5 in the next.
        TDumpSearch::TMatch runs;
        const std::size_t end = first + count;
        for (std::size_t cell = first; cell < end; ++k) {
            const std::size_t lineEnd = k + 1 < Lines.size() ? Lines[k + 1].FirstCell : Values.size();
            const std::size_t last = std::min(end, lineEnd);
            const auto inLine = static_cast<std::uint32_t>(cell - Lines[k].FirstCell);
            runs.push_back({Lines[k].Line, TDumpLayout::CellColumn(inLine),
                            TDumpLayout::CellsLength(static_cast<std::uint32_t>(last - cell))});
            cell = last;
        }
        return runs;
    }

    const THexFileData& Image;
    bool Gaps;
    std::vector<int> Values;
    std::vector<TLineStart> Lines;
    std::uint32_t End = 0;
};

// Each test keeps the subtraction in the next one from wrapping, so the order matters.
bool InImage(const THexFileData& image, const TLineInfo& line) {
    return image.HasData() && line.Address >= image.AddrStart() &&
           line.Address - image.AddrStart() <= image.BufferSize() &&
           line.Count <= image.BufferSize() - (line.Address - image.AddrStart());
}

// Hex bytes separated by blanks, at least minimum of them.
bool ParseHex(std::string_view query, std::size_t minimum, std::vector<std::uint8_t>& bytes) {
    // Collected apart, so that a rejected query leaves the caller's bytes untouched.
    std::vector<std::uint8_t> found;
    std::size_t i = 0;
    while (i < query.size()) {
        while (i < query.size() && IsBlank(query[i]))
            ++i;
        if (i == query.size())
            break;
        // A byte is exactly two characters, then a blank or the end: "4B44" and "4B 4" both fail
        // here.
        if (i + 2 > query.size() || (i + 2 < query.size() && !IsBlank(query[i + 2])))
            return false;
        const int high = HexDigitValue(query[i]);
        const int low = HexDigitValue(query[i + 1]);
        if (high < 0 || low < 0)
            return false;
        found.push_back(static_cast<std::uint8_t>(high * 16 + low));
        i += 2;
    }
    if (found.size() < minimum)
        return false;
    bytes = std::move(found);
    return true;
}

} // namespace

bool TDumpSearch::ParseBytes(std::string_view query, std::vector<std::uint8_t>& bytes) {
    return ParseHex(query, 2, bytes);
}

// "FF F" is cut to "FF " and gives one byte. A lone "F" has no blank before it, stays whole and is
// rejected by ParseHex.
bool TDumpSearch::ParseTyped(std::string_view query, std::vector<std::uint8_t>& bytes) {
    std::size_t end = query.size();
    while (end > 0 && IsBlank(query[end - 1]))
        --end;
    // A last digit alone, after a blank, is a byte whose second digit is still to come.
    if (end >= 2 && HexDigitValue(query[end - 1]) >= 0 && IsBlank(query[end - 2]))
        end -= 1;
    return ParseHex(query.substr(0, end), 1, bytes);
}

std::vector<TDumpSearch::TMatch> TDumpSearch::Find(const std::vector<TLineInfo>& lines,
                                                   const THexFileData& image, bool gaps,
                                                   const std::vector<std::uint8_t>& bytes) {
    std::vector<TMatch> matches;
    if (bytes.empty())
        return matches;
    TSequence sequence(image, gaps);
    const auto close = [&] {
        sequence.FindIn(bytes, matches);
        sequence.Clear();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TLineInfo& line = lines[i];
        // A squeeze's note ends the sequence too, so no match runs across collapsed lines.
        if (line.Kind != TLineInfo::TKind::Dump || line.Count == 0 || !InImage(image, line)) {
            close();
            continue;
        }
        if (!sequence.Empty() && !sequence.Continues(line))
            close();
        sequence.Add(i, line);
    }
    // No further line follows to close the last sequence.
    close();
    return matches;
}
