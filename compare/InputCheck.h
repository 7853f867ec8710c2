#pragma once

#include <string>

// Why a compiler output file cannot be loaded. x19list words it in English
// (Text); the window has its own words for each kind.
class TInputCheck {
public:
    enum TProblem { None, Missing, Folder, NotRegular, Unreadable };

    static TProblem Check(const std::string& path);
    // "no such file", "is a folder", "is not a regular file", "cannot be read"; empty for None.
    static std::string Text(TProblem problem);
    static std::string Problem(const std::string& path) { return Text(Check(path)); }
};
