/*
 * Splits a path by its characters alone, without asking the file system, and joins the parts again
 * on request. The constructor fills the fixed buffers once through Split, and the other methods
 * only read them. Each copy is cut to its buffer's size less one, which leaves room for the
 * closing zero.
 */
#include "Dateiname.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t cbPathMax = 260;
constexpr std::size_t cbJoinBuffer = 256;
constexpr std::size_t cbPathBuffer = 260;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

template <std::size_t N> void Store(char (&buffer)[N], std::string_view piece) {
    const std::size_t count = std::min(piece.size(), N - 1);
    std::memcpy(buffer, piece.data(), count);
    buffer[count] = '\0';
}

std::string Cut(std::string text, std::size_t cbBuffer) {
    if (text.size() > cbBuffer - 1)
        text.resize(cbBuffer - 1);
    return text;
}

// True when rest ends in one or two dots that begin it or follow a separator.
bool IsDotFolder(std::string_view rest) {
    // ".." is two dots from the start and "a\." one dot after a separator, so both count; "a." and
    // "..." do not.
    const std::size_t lastOther = rest.find_last_not_of('.');
    const std::size_t dots = lastOther == std::string_view::npos ? rest.size() : rest.size() - lastOther - 1;
    if (dots < 1 || dots > 2)
        return false;
    return lastOther == std::string_view::npos || IsSeparator(rest[lastOther]);
}

} // namespace

TDateiName::TDateiName(const std::string& path) : FullName(path) {
    Split(path);
}

void TDateiName::Split(const std::string& path) {
    std::string_view text(path.c_str());
    text = text.substr(0, cbPathMax);

    const std::size_t cbDrive = text.size() >= 2 && text[1] == ':' ? 2 : 0;
    Store(szDrive, text.substr(0, cbDrive));
    const std::string_view rest = text.substr(cbDrive);
    // A closing dot folder is no extension: C:\a\.. puts \a\.. in szDir and leaves name and
    // extension empty.
    if (IsDotFolder(rest)) {
        Store(szDir, rest);
        return;
    }
    const std::size_t lastSeparator = rest.find_last_of("\\/");
    const std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    std::size_t extStart = rest.rfind('.');
    // A dot before the last separator belongs to a folder, so a.b\c has no extension; .ini has an
    // empty name and the extension .ini.
    if (extStart == std::string_view::npos || extStart < nameStart)
        extStart = rest.size();
    Store(szDir, rest.substr(0, nameStart));
    Store(szName, rest.substr(nameStart, extStart - nameStart));
    Store(szExt, rest.substr(extStart));
}

std::string TDateiName::GetDir() const {
    return Cut(std::string(szDrive) + szDir, cbJoinBuffer);
}

std::string TDateiName::GetFileName() const {
    return Cut(std::string(szName) + szExt, cbJoinBuffer);
}

std::string TDateiName::ReplaceExt(const std::string& ext) const {
    std::string result;
    if (szDrive[0] != '\0') {
        result += szDrive[0];
        result += ':';
    }
    const std::size_t cbDir = std::strlen(szDir);
    if (cbDir != 0) {
        result += szDir;
        // The separator is missing when the folder ends in dots or was cut.
        if (!IsSeparator(szDir[cbDir - 1]))
            result += '\\';
    }
    result += szName;
    const std::string_view newExt(ext.c_str());
    if (!newExt.empty()) {
        // The dot is optional: INI and .INI give the same result, and empty text drops the
        // extension.
        if (newExt.front() != '.')
            result += '.';
        result += newExt;
    }
    return Cut(std::move(result), cbPathBuffer);
}
