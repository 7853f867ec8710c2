#pragma once

#include "AreaDiff.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The text forms of a comparison, line by line (Windows-1252, without line
// ends), as x19list writes them and the compare window shows, prints and saves them.
//
// Unified: for an area that differs, a header line naming the area and its
// addresses, the two file names, then the hunks:
//   === AdressTabelle: Adress-Tabelle 020A00-0221FF
//   --- old.x19
//   +++ new.x19
//   @@ -3,3 +3,3 @@ 020A02
//    020A00 Anzahl: 6
//   -020A02 Adresse-0000: 0x0901
//   +020A02 Adresse-0000: 0x0911
//
// Stat: one line an area that differs, and a total:
//   AdressTabelle       2 lines changed (-1 +1), 1 byte changed
//   1 area differs: 2 lines changed (-1 +1), 1 byte changed
class TDiffText {
public:
    using TSink = std::function<void(std::string_view line)>;
    // What a line of the unified form is; a change is a Removed or Added line.
    enum class TLineKind : char { Header, OldPath, NewPath, HunkHeader, Same, Removed, Added };
    // cells: a removed or added dump line's changed cells (TDiffLine::ChangedCells); 0 for any other line.
    using TKindSink = std::function<void(std::string_view line, TLineKind kind, std::uint8_t cells)>;
    static bool IsChange(TLineKind kind) { return kind == TLineKind::Removed || kind == TLineKind::Added; }
    // The lines of an area's unified text before its first hunk: the header and the two file names.
    static constexpr std::size_t HeadLines = 3;

    static std::string Header(const TAreaDiff& diff);
    static std::string HunkHeader(const THunk& hunk);
    // The two file-name lines go to pathSink where one is given: a path is the
    // file system's bytes, not Windows-1252 text.
    static void Unified(const TAreaDiff& diff, const std::string& oldName, const std::string& newName,
                        const TSink& sink, const TSink& pathSink = nullptr);
    // The same lines, each with its kind and changed cells.
    static void UnifiedWithKinds(const TAreaDiff& diff, const std::string& oldName,
                                 const std::string& newName, const TKindSink& sink);
    static std::string StatLine(const TAreaDiff& diff);
    static std::string StatTotal(const std::vector<TAreaDiff>& diffs);
    // Every area that differs, in order: unified, or the stat lines and the total.
    static std::vector<std::string> Lines(const std::vector<TAreaDiff>& diffs, const std::string& oldName,
                                          const std::string& newName, bool stat);
};
