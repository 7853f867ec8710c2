#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Finds bytes in the dump lines of a listing ("070020: 20 21 -- 23 ..."). The
// cells of consecutive dump lines form one sequence as long as each line goes
// on at the address where the one before it ended, so a match may run on into
// the next line. The text is the listing as the window holds it (UTF-16, lines
// ended by '\n'); positions count its code units.
class TDumpSearch {
public:
    // A stretch of the text that a match covers: the cells of one line.
    struct TRun {
        std::size_t Position;
        std::size_t Length;
    };
    using TMatch = std::vector<TRun>;

    // "4B 44 33": two or more bytes in hex, separated by blanks; false for any other query.
    static bool ParseBytes(std::u16string_view query, std::vector<int>& bytes);
    // Every place the bytes stand, in the order of the text.
    static std::vector<TMatch> Find(std::u16string_view text, const std::vector<int>& bytes);
};
