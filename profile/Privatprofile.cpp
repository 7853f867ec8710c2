#include "Privatprofile.h"

#include "FileSystemPath.h"
#include "IniFile.h"
#include "OwnExecutable.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t cbReadBuffer = TPrivatProfile::ReadLimit + 1;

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

bool Exists(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(TFileSystemPath::From(fileName), error));
}

std::string PieceKey(const std::string& key, std::size_t piece) {
    return piece == 0 ? key : key + std::to_string(piece + 1);
}

} // namespace

TPrivatProfile::TPrivatProfile(const std::string& fileName, const std::string& section)
    : TPrivatProfile(fileName.empty() ? TProfileLocation::ForExecutable(TOwnExecutable::Path())
                                      : TProfileLocation::TPlace{fileName, false, {}},
                     section) {}

TPrivatProfile::TPrivatProfile(const TProfileLocation::TPlace& place, const std::string& section)
    : FileName(place.FileName), Section(section), MakesFolder(place.InConfigFolder),
      SeedFrom(place.SeedFrom) {}

void TPrivatProfile::SetSection(const std::string& section) {
    Section = section;
}

std::string TPrivatProfile::ReadString(const std::string& key, const std::string& def) const {
    TIniFile file(SeedFrom.empty() || Exists(FileName) ? FileName : SeedFrom);
    std::string value;
    if (!file.Load() || !file.Find(Text(Section), Text(key), value))
        value = Default(def);
    return Limit(std::move(value));
}

bool TPrivatProfile::WriteString(const std::string& key, const std::string& value) {
    const std::string section = Text(Section);
    const std::string name = Text(key);
    const std::string text = Text(value);
    if (!TIniFile::IsSafe(section, name, text))
        return false;
    const bool seeded = !SeedFrom.empty() && !Exists(FileName);
    TIniFile file(seeded ? SeedFrom : FileName);
    if (!file.Load() || (MakesFolder && !TProfileLocation::MakeFolder(FileName)))
        return false;
    file.Rename(FileName);
    file.Set(section, name, text);
    return file.Save();
}

std::string TPrivatProfile::ReadPieces(const std::string& key) const {
    std::string value;
    for (std::size_t piece = 0;; ++piece) {
        const std::string text = ReadString(PieceKey(key, piece), "");
        value += text;
        if (text.size() < ReadLimit)
            return value;
    }
}

bool TPrivatProfile::WritePieces(const std::string& key, const std::string& value) {
    if (value.find_first_of(" \t\"'") != std::string::npos)
        return false;
    // An empty piece ends a value of whole pieces; a shorter last piece ends it by itself.
    const std::size_t pieces = value.size() / ReadLimit + 1;
    for (std::size_t piece = 0; piece < pieces; ++piece)
        if (!WriteString(PieceKey(key, piece), value.substr(piece * ReadLimit, ReadLimit)))
            return false;
    return true;
}

bool TPrivatProfile::KeepsWhole(std::string_view value) {
    return value.size() <= ReadLimit && value.find_first_of("\r\n") == std::string_view::npos &&
           TIniFile::ReadBack(value) == value;
}
