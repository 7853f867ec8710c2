#pragma once

#include "HexFileData.h"
#include "LineInfo.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Finds bytes in the dump lines of a listing, by the image's bytes and the records of the
// listing's lines (LineInfo.h), never by the lines' text. The cells of consecutive dump lines form
// one sequence as long as each line goes on at the address where the one before it ended, so a
// match may run on into the next line. A hit is given as the text it covers in each of its lines
// (DumpLayout.h), so that a front end can mark it.
//
//   std::vector<std::uint8_t> bytes;
//   if (TDumpSearch::ParseBytes("4B 44 33", bytes))
//       for (const TDumpSearch::TMatch& match : TDumpSearch::Find(memo.Infos(), image, false, bytes))
//           mark(match.front().Line, match.front().Column, ...);
class TDumpSearch {
public:
    // A stretch of one line that a match covers: its cells, from the first one's digits to the last one's.
    struct TRun {
        std::size_t Line;
        std::size_t Column;
        std::size_t Length;
        bool operator==(const TRun&) const = default;
    };
    using TMatch = std::vector<TRun>;

    // "4B 44 33": two or more bytes in hex, separated by blanks; false for any other query.
    // The query is Windows-1252 text.
    static bool ParseBytes(std::string_view query, std::vector<std::uint8_t>& bytes);
    // A query of hex bytes, also one still being typed: one byte or more ("FF"), the last one's second
    // digit possibly still to come ("FF F"); bytes holds the whole ones. False for any other query.
    static bool ParseTyped(std::string_view query, std::vector<std::uint8_t>& bytes);
    // Every place the bytes stand, in the order of the listing. With unwritten bytes shown as "--"
    // (gaps), such a byte matches nothing.
    static std::vector<TMatch> Find(const std::vector<TLineInfo>& lines, const THexFileData& image, bool gaps,
                                    const std::vector<std::uint8_t>& bytes);
};
