/*
 * Serves each read or write of a key by loading the whole file into a fresh TIniFile, so nothing
 * but the file name and section lasts between calls. Names and written values are cut at their
 * first NUL beforehand, so check, search and stored line see the same text. A failed read falls
 * back to the default; a write gives up silently.
 */
#include "Privatprofile.h"

#include "IniFile.h"
#include "OwnExecutable.h"

#include <cstddef>

namespace {

constexpr std::size_t cbReadBuffer = 256;

// The text as a C string would carry it: up to its first NUL.
std::string Text(const std::string& text) {
    return std::string(text.c_str());
}

std::string Limit(std::string text) {
    if (text.size() > cbReadBuffer - 1)
        text.resize(cbReadBuffer - 1);
    return text;
}

std::string Default(const std::string& def) {
    const std::string text = Text(def);
    const std::size_t last = text.find_last_not_of(" \t");
    // A default of blanks alone has no last character to keep and becomes empty; "ab \t" becomes
    // "ab".
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

} // namespace

TPrivatProfile::TPrivatProfile(const std::string& fileName, const std::string& section)
    : TPrivatProfile(fileName.empty() ? TProfileLocation::ForExecutable(TOwnExecutable::Path())
                                      : TProfileLocation::TPlace{fileName, false},
                     section) {}

TPrivatProfile::TPrivatProfile(const TProfileLocation::TPlace& place, const std::string& section)
    : FileName(place.FileName), Section(section), MakesFolder(place.InConfigFolder) {}

void TPrivatProfile::SetSection(const std::string& section) {
    Section = section;
}

std::string TPrivatProfile::ReadString(const std::string& key, const std::string& def) const {
    TIniFile file(FileName);
    std::string value;
    if (!file.Load() || !file.Find(Text(Section), Text(key), value))
        value = Default(def);
    return Limit(std::move(value));
}

void TPrivatProfile::WriteString(const std::string& key, const std::string& value) {
    const std::string section = Text(Section);
    const std::string name = Text(key);
    const std::string text = Text(value);
    if (!TIniFile::IsSafe(section, name, text))
        return;
    TIniFile file(FileName);
    // Loading comes first: when an existing file cannot be read, no folder is made and the file is
    // not replaced.
    if (!file.Load() || (MakesFolder && !TProfileLocation::MakeFolder(FileName)))
        return;
    file.Set(section, name, text);
    file.Save();
}
