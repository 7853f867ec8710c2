#include "ListingNotes.h"

#include "CodePage.h"
#include "LineFormat.h"

#include <algorithm>

namespace {

// "3.063", as TNumberText writes it
std::string Grouped(std::uint32_t value) {
    std::string text;
    LineFormat::AppendGrouped(text, value, '.');
    return text;
}

} // namespace

// "* 3.063 weitere gleiche Zeilen bis 0221FC", " (ungeschrieben)".
std::string TListingNotes::German(const std::string& line, const TLineInfo& info) {
    switch (info.Note) {
    case TLineInfo::TNote::None:
        break;
    case TLineInfo::TNote::Alike: {
        std::string text = "* " + Grouped(info.Count) + " weitere gleiche Zeilen bis ";
        LineFormat::AppendAddress(text, info.Address);
        return text;
    }
    case TLineInfo::TNote::Unwritten:
        return line.substr(0, line.size() - TLineInfo::UnwrittenText.size()) + " (ungeschrieben)";
    }
    return line;
}

QString TListingNotes::Shown(const std::vector<std::string>& lines, const std::vector<TLineInfo>& infos) {
    const bool noted = std::any_of(infos.begin(), infos.end(),
                                   [](const TLineInfo& info) { return info.Note != TLineInfo::TNote::None; });
    if (!noted)
        return TCodePage::ListingText(lines);
    std::vector<std::string> german;
    german.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        german.push_back(German(lines[i], infos[i]));
    return TCodePage::ListingText(german);
}
