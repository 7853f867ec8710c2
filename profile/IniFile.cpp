#include "IniFile.h"

#include "Cp1252.h"
#include "FileReplace.h"
#include "FileSystemPath.h"
#include "InputFile.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr std::string_view Blanks = " \t";

// The line without its end.
std::string_view Content(const std::string& line) {
    std::string_view text(line);
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

bool SectionName(std::string_view content, std::string_view& name) {
    const std::string_view text = TIniFile::Trim(content);
    if (text.empty() || text.front() != '[')
        return false;
    name = text.substr(1);
    // Without a ']' the rest of the line is the name: "[ Main ] x" and "[Main" both give Main.
    name = TIniFile::Trim(name.substr(0, name.find(']')));
    return true;
}

// The position of the '=' of a key line, npos for other lines.
std::size_t KeyEquals(std::string_view content) {
    const std::string_view text = TIniFile::Trim(content);
    if (text.empty() || text.front() == '[' || text.front() == ';')
        return std::string_view::npos;
    // Searched in the untrimmed content, because the callers cut that same view at this position.
    return content.find('=');
}

std::string_view Unquote(std::string_view value) {
    // Only a matching pair is removed; the size check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The file's bytes as they are, read through the platform's one reader of files.
bool ReadWhole(const std::string& fileName, std::string& text) {
    TInputFile file;
    if (!file.OpenRegular(fileName))
        return false;
    char block[4096];
    for (;;) {
        const std::ptrdiff_t got = file.Read(block, sizeof block);
        if (got <= 0)
            return got == 0;
        text.append(block, static_cast<std::size_t>(got));
    }
}

} // namespace

TIniFile::TIniFile(std::string fileName) : FileName(std::move(fileName)) {}

bool TIniFile::Load() {
    Lines.clear();
    std::error_code error;
    const std::filesystem::path path = TFileSystemPath::From(FileName);
    if (!std::filesystem::exists(path, error))
        return !error;
    // A folder, a FIFO or a device is no profile: reading one could block or never end.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::string text;
    if (!ReadWhole(FileName, text))
        return false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1; // with its line feed
        Lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return true;
}

bool TIniFile::Find(std::string_view section, std::string_view key, std::string& value) const {
    TRange range;
    std::size_t line = 0;
    if (!FindSection(section, range) || !FindKey(range, key, line))
        return false;
    const std::string_view content = Content(Lines[line]);
    value = ReadBack(content.substr(KeyEquals(content) + 1));
    return true;
}

void TIniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    TRange range;
    std::size_t line = 0;
    const bool hasSection = FindSection(section, range);
    if (hasSection && FindKey(range, key, line)) {
        const std::string& old = Lines[line];
        const std::string_view content = Content(old);
        // The text up to the '=' and the old line end stay: "Key = 1" set to 2 becomes "Key =2".
        // The new string is complete before it replaces the line that old and content still view.
        Lines[line] = std::string(content.substr(0, KeyEquals(content) + 1)) + std::string(value) +
                      old.substr(content.size());
        return;
    }
    const std::string end = LineEnd();
    std::string keyLine;
    keyLine.append(key).append("=").append(value).append(end);
    if (!hasSection) {
        // A last line without an end would otherwise run together with the section header.
        EndLastLine();
        std::string sectionLine(1, '[');
        Lines.push_back(sectionLine.append(section).append("]").append(end));
        Lines.push_back(std::move(keyLine));
        return;
    }
    std::size_t after = range.End;
    while (after > range.First + 1 && Trim(Content(Lines[after - 1])).empty())
        --after;
    if (after == Lines.size())
        EndLastLine();
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(after), std::move(keyLine));
}

bool TIniFile::Save() const {
    std::string text;
    for (const std::string& line : Lines)
        text += line;
    return TFileReplace::Write(FileName, text);
}

bool TIniFile::IsSafe(std::string_view section, std::string_view key, std::string_view value) {
    for (std::string_view text : {section, key, value}) {
        if (text.find_first_of("\r\n") != std::string_view::npos)
            return false;
    }
    const std::string_view name = Trim(key);
    if (section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos)
        return false;
    // KeyEquals passes over lines that start this way, so such a key could not be found again.
    return name.empty() || (name.front() != '[' && name.front() != ';');
}

std::string_view TIniFile::ReadBack(std::string_view value) {
    return Unquote(Trim(value));
}

std::string_view TIniFile::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool TIniFile::FindSection(std::string_view section, TRange& range) const {
    section = Trim(section);
    std::string_view name;
    std::size_t line = 0;
    while (line < Lines.size() &&
           !(SectionName(Content(Lines[line]), name) && TCp1252::EqualNoCase(name, section)))
        ++line;
    if (line == Lines.size())
        return false;
    range.First = line++;
    while (line < Lines.size() && !SectionName(Content(Lines[line]), name))
        ++line;
    // End is one past the section's last line: the next header, or the size of Lines.
    range.End = line;
    return true;
}

bool TIniFile::FindKey(const TRange& range, std::string_view key, std::size_t& line) const {
    key = Trim(key);
    for (line = range.First + 1; line < range.End; ++line) {
        const std::string_view content = Content(Lines[line]);
        const std::size_t equals = KeyEquals(content);
        if (equals != std::string_view::npos && TCp1252::EqualNoCase(Trim(content.substr(0, equals)), key))
            return true;
    }
    return false;
}

std::string TIniFile::LineEnd() const {
    // An empty profile, or one whose first line has no line feed, gets CR LF; otherwise the first
    // line decides for new lines.
    if (Lines.empty() || Lines.front().back() != '\n')
        return "\r\n";
    // "a=1" with CR LF is 5 characters with a content of 3, so the difference of 2 tells CR LF
    // from a lone LF.
    return Content(Lines.front()).size() + 2 == Lines.front().size() ? "\r\n" : "\n";
}

void TIniFile::EndLastLine() {
    if (Lines.empty() || Lines.back().back() == '\n')
        return;
    // A carriage return already there is part of the line's end, not of its content.
    Lines.back() += Lines.back().back() == '\r' ? std::string("\n") : LineEnd();
}
