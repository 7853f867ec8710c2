/*
 * Turns a typed hex query into byte values and locates them in the hex column of a listing.
 * ParseBytes prepares the values that Find takes. Find gathers the cells of address-contiguous
 * lines into one sequence and hands it to FindIn whenever that sequence breaks, and once more
 * after the last line. Each cell carries its text position, so a hit can be turned back into
 * stretches of text.
 */
#include "DumpSearch.h"

#include "HexDigits.h"
#include "ListingIndex.h"

#include <string>

namespace {

// The value of a dump cell's two digits, 0 to 255; -1 for an unwritten byte ("--"), -2 for no cell.
int Cell(std::u16string_view line, std::size_t at) {
    if (at + 2 > line.size())
        return -2;
    // ParseBytes refuses negative values, so an unwritten cell matches no query byte but still
    // takes up its address.
    if (line[at] == u'-' && line[at + 1] == u'-')
        return -1;
    // The range test comes before the narrowing: U+0141 cut to a char would be 0x41, 'A', and pass
    // for a digit.
    const auto digit = [&](std::size_t i) { return line[i] < 0x80 ? HexDigitValue(char(line[i])) : -1; };
    const int high = digit(at);
    const int low = digit(at + 1);
    return high < 0 || low < 0 ? -2 : high * 16 + low;
}

// A dump line begins with its address and ": ".
bool DumpAddress(std::u16string_view line, std::uint32_t& address) {
    // Ten characters are six digits, ':', a blank and one cell.
    if (line.size() < 10 || line[7] != u' ')
        return false;
    std::string start;
    for (std::size_t i = 0; i < 7; ++i) {
        if (line[i] >= 0x80)
            return false;
        start += char(line[i]);
    }
    // LineAddress accepts a blank after the digits too; the ':' test leaves out bus table entries.
    return start[6] == ':' && TListingIndex::LineAddress(start, address);
}

bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0xA0;
}

struct TCell {
    int Value;
    std::size_t Position;
};

// The matches within one sequence of cells.
void FindIn(const std::vector<TCell>& cells, const std::vector<int>& bytes,
            std::vector<TDumpSearch::TMatch>& matches) {
    // Adding on the left avoids unsigned wrap when there are fewer cells than bytes. Overlapping
    // matches count: 20 20 stands twice in 20 20 20.
    for (std::size_t i = 0; i + bytes.size() <= cells.size(); ++i) {
        std::size_t k = 0;
        while (k < bytes.size() && cells[i + k].Value == bytes[k])
            ++k;
        if (k < bytes.size())
            continue;
        TDumpSearch::TMatch runs{{cells[i].Position, 2}};
        for (k = 1; k < bytes.size(); ++k) {
            TDumpSearch::TRun& run = runs.back();
            // A neighbour in the same line starts one blank after the run: position 8, length 2,
            // next cell at 11, new length 5.
            if (cells[i + k].Position == run.Position + run.Length + 1)
                run.Length += 3;
            else
                runs.push_back({cells[i + k].Position, 2});
        }
        matches.push_back(std::move(runs));
    }
}

} // namespace

bool TDumpSearch::ParseBytes(std::u16string_view query, std::vector<int>& bytes) {
    std::vector<int> found;
    std::size_t i = 0;
    while (i < query.size()) {
        while (i < query.size() && IsBlank(query[i]))
            ++i;
        if (i == query.size())
            break;
        // A byte is exactly two characters, so "4" and "4B44" are refused.
        if (i + 2 > query.size() || (i + 2 < query.size() && !IsBlank(query[i + 2])))
            return false;
        const int value = Cell(query, i);
        if (value < 0)
            return false;
        found.push_back(value);
        i += 2;
    }
    if (found.size() < 2)
        return false;
    bytes = std::move(found);
    return true;
}

std::vector<TDumpSearch::TMatch> TDumpSearch::Find(std::u16string_view text, const std::vector<int>& bytes) {
    std::vector<TMatch> matches;
    std::vector<TCell> cells;
    const auto close = [&] {
        FindIn(cells, bytes, matches);
        cells.clear();
    };
    std::uint32_t expected = ~0u;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos)
            end = text.size();
        const std::u16string_view line = text.substr(start, end - start);
        std::uint32_t address = 0;
        if (DumpAddress(line, address)) {
            if (address != expected)
                close();
            std::size_t at = 8;
            // -1 goes on with the sequence; -2 ends the line's cells, as at the second blank
            // before the character column.
            for (int value = Cell(line, at); value >= -1; value = Cell(line, at)) {
                cells.push_back({value, start + at});
                ++address;
                at += 2;
                if (at >= line.size() || line[at] != u' ')
                    break;
                ++at;
            }
            expected = address;
        } else {
            close();
            // Six digits never reach this value, so the next dump line starts afresh.
            expected = ~0u;
        }
        start = end + 1;
    }
    close();
    return matches;
}
