/*
 * Converts between UTF-8 and UTF-16 with two calls each, the first to measure and the second to
 * fill, and gives long paths the prefix that lifts the length limit.
 */
#include "WideText.h"

#include <windows.h>

std::wstring TWideText::FromUtf8(const std::string& text, bool& ok) {
    ok = true;
    // Handled apart, because the conversion fails on a length of 0; empty text counts as valid.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    ok = count > 0;
    if (!ok)
        return {};
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), count);
    return wide;
}

std::string TWideText::ToUtf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int count = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(count > 0 ? count : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), count, nullptr, nullptr);
    return narrow;
}

std::wstring TWideText::LongPath(const std::wstring& path) {
    if (path.size() < MAX_PATH || path.rfind(L"\\\\?\\", 0) == 0)
        return path;
    // This count includes the closing zero and the later one does not, so used is below count on
    // success.
    const DWORD count = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (count == 0)
        return path;
    std::wstring full(count, L'\0');
    const DWORD used = GetFullPathNameW(path.c_str(), count, full.data(), nullptr);
    if (used == 0 || used >= count)
        return path;
    full.resize(used);
    // A share \\server\dir becomes \\?\UNC\server\dir, its own two leading backslashes dropped.
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}
