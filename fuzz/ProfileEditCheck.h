#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What one profile write may do to the file's text: change the value of one
// key line, or add a key line (and its section header) with the last line
// gaining a line end; every other line stays byte for byte.
//
//   TProfileEditCheck::Check(before, after, "Mem", "EditX19", "C:\\a.x19");  // false: something else changed
class TProfileEditCheck {
public:
    static bool Check(const std::string& before, const std::string& after, std::string_view section,
                      std::string_view key, std::string_view value);
    // The file's lines, each with its line end (the last one perhaps without).
    static std::vector<std::string> Lines(const std::string& text);

private:
    static bool IsReplacedValue(const std::string& oldLine, const std::string& newLine,
                                std::string_view value);
    static bool IsAddedLine(const std::string& line, std::string_view section, std::string_view key,
                            std::string_view value);
    static std::string_view WithoutEnd(std::string_view line);
};
