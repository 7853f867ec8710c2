#pragma once

#include <string>

// UTF-8 inside the program, UTF-16 at the Windows calls.
class TWideText {
public:
    // Empty (and ok false) when the text is not valid UTF-8.
    static std::wstring FromUtf8(const std::string& text, bool& ok);
    static std::string ToUtf8(const std::wstring& text);
    // A path the wide calls accept beyond MAX_PATH characters: the full path with
    // the \\?\ prefix when it is that long, else the path as it is.
    static std::wstring LongPath(const std::wstring& path);
};
