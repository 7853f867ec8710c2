#include "ListingNotes.h"

#include "CodePage.h"

#include <string_view>

namespace {

constexpr std::string_view SqueezeStart = "* ";
constexpr std::string_view SqueezeMiddle = " more alike up to ";
constexpr std::string_view Unwritten = " (unwritten)";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "* 3,063 more alike up to 0221FC" as "* 3.063 weitere gleiche Zeilen bis 0221FC".
std::string GermanSqueeze(const std::string& line) {
    const std::size_t middle = line.find(SqueezeMiddle);
    std::string count = line.substr(SqueezeStart.size(), middle - SqueezeStart.size());
    for (char& c : count)
        c = c == ',' ? '.' : c;
    return std::string(SqueezeStart) + count + " weitere gleiche Zeilen bis " +
           line.substr(middle + SqueezeMiddle.size());
}

} // namespace

// A listing line never begins with "* " and, with its blanks shown as '¬' in
// texts, never ends in " (unwritten)" of its own.
std::string TListingNotes::German(const std::string& line, const TListingOptions& options) {
    if (options.Squeeze && line.compare(0, SqueezeStart.size(), SqueezeStart) == 0 &&
        line.find(SqueezeMiddle) != std::string::npos)
        return GermanSqueeze(line);
    if (options.Gaps && EndsWith(line, Unwritten))
        return line.substr(0, line.size() - Unwritten.size()) + " (ungeschrieben)";
    return line;
}

QString TListingNotes::Shown(const std::vector<std::string>& lines, const TListingOptions& options) {
    if (!options.Squeeze && !options.Gaps)
        return TCodePage::ListingText(lines);
    std::vector<std::string> german;
    german.reserve(lines.size());
    for (const std::string& line : lines)
        german.push_back(German(line, options));
    return TCodePage::ListingText(german);
}
