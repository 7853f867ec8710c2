#include "FileSystemPath.h"

#include "WideText.h"

std::filesystem::path TFileSystemPath::From(const std::string& text) {
    bool ok = false;
    std::wstring wide = TWideText::FromUtf8(text, ok);
    // Text that is not UTF-8 names no file that a wide call could reach.
    return ok ? std::filesystem::path(std::move(wide)) : std::filesystem::path(text);
}

std::string TFileSystemPath::Text(const std::filesystem::path& path) {
    return TWideText::ToUtf8(path.wstring());
}
