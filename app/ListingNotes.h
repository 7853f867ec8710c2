#pragma once

#include "LineInfo.h"

#include <QString>

#include <string>
#include <vector>

// The listing as the memo shows it: the notes that the view options add
// ("* 3,063 more alike up to 0221FC", " (unwritten)") in German, as the rest
// of the window is, written from the lines' records. x19list writes them as they are;
// the listing's own lines stay as they are.
class TListingNotes {
public:
    // lines[i] with its record infos[i].
    static QString Shown(const std::vector<std::string>& lines, const std::vector<TLineInfo>& infos);
    // One line of the listing with its note in German.
    static std::string German(const std::string& line, const TLineInfo& info);
};
