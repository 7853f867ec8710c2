#include "FileSystemPath.h"

#include "WideText.h"

std::filesystem::path TFileSystemPath::From(const std::string& text) {
    bool ok = false;
    std::wstring wide = TWideText::FromUtf8(text, ok);
    // Text that is not UTF-8 (a path kept by an older program) is read in the
    // ANSI code page, as std::filesystem reads any narrow text.
    return ok ? std::filesystem::path(std::move(wide)) : std::filesystem::path(text);
}

std::string TFileSystemPath::Text(const std::filesystem::path& path) {
    return TWideText::ToUtf8(path.wstring());
}
