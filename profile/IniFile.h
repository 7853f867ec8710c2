#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The lines of one INI file, read whole, searched and rewritten line by line.
//
// A line whose first non-blank character is '[' opens a section; its name
// runs to the ']' (or the line's end). A line whose first non-blank character
// is ';' is a comment. Any other line with an '=' is a key: the text before
// the first '=' is its name, the text after it its value. Names match without
// regard to case (Windows-1252 letters); blanks (spaces, tabs) around names
// and values do not count, and a value enclosed in a pair of single or double
// quotes reads without them. Lines before the first section belong to no
// section. Only the first section of a name is used, and in it only the first
// key of a name. Lines end in LF or CR LF.
//
// Set changes or adds one line and leaves every other byte as it was: a new
// key goes after the section's last line that is not blank, a new section at
// the end of the file; new lines end like the file's first line (CR LF for an
// empty file).
class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    // False when the file exists but cannot be read or is not a regular file; a missing file loads as empty.
    bool Load();
    bool Find(std::string_view section, std::string_view key, std::string& value) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Replaces the file as a whole (FileReplace.h); false when that failed.
    bool Save() const;
    // The same lines into another file, which this one then names.
    void Rename(std::string fileName) { FileName = std::move(fileName); }

    // False for names and values that would change the file's other entries:
    // a line break anywhere, a section name with ']', a key name with '=' or
    // one that starts with '[' or ';'.
    static bool IsSafe(std::string_view section, std::string_view key, std::string_view value);
    static std::string_view Trim(std::string_view text);
    // A value as a read gives it back: without the blanks around it and a pair of quotes enclosing it.
    static std::string_view ReadBack(std::string_view value);

private:
    struct TRange {
        std::size_t First = 0; // the section's header line
        std::size_t End = 0;   // the next section's header line, or the line count
    };

    bool FindSection(std::string_view section, TRange& range) const;
    bool FindKey(const TRange& range, std::string_view key, std::size_t& line) const;
    std::string LineEnd() const;
    void EndLastLine();

    std::string FileName;
    std::vector<std::string> Lines; // each with its line end, the last one perhaps without
};
