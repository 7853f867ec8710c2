/*
 * Judges a write by comparing the old and new text line by line. Check cuts both with Lines, drops
 * the equal lines at front and back, and looks at the middle: either one line whose value changed
 * (IsReplacedValue) or one or two added lines (IsAddedLine). The methods share no state. Equal
 * texts leave an empty middle and give false, so a caller that permits no change tests for that
 * first.
 */
#include "ProfileEditCheck.h"

#include "IniFile.h"

std::vector<std::string> TProfileEditCheck::Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        // The line feed stays with its line, so joining the lines gives the text again: "a\nb"
        // becomes "a\n" and "b", and an empty text has no lines.
        const std::size_t end = lf == std::string::npos ? text.size() : lf + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string_view TProfileEditCheck::WithoutEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    // Comes second, because the carriage return of "\r\n" is last only once the line feed is gone.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool TProfileEditCheck::Check(const std::string& before, const std::string& after, std::string_view section,
                              std::string_view key, std::string_view value) {
    const std::vector<std::string> oldLines = Lines(before);
    const std::vector<std::string> newLines = Lines(after);
    std::size_t prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() && oldLines[prefix] == newLines[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The bounds keep a line from counting in both prefix and suffix: "a\n" grown to "a\na\n" has
    // prefix 1 and suffix 0, so one added line.
    while (suffix < oldLines.size() - prefix && suffix < newLines.size() - prefix &&
           oldLines[oldLines.size() - 1 - suffix] == newLines[newLines.size() - 1 - suffix])
        ++suffix;
    const std::size_t oldCount = oldLines.size() - prefix - suffix;
    const std::size_t newCount = newLines.size() - prefix - suffix;
    if (oldCount == 1 && newCount == 1 && IsReplacedValue(oldLines[prefix], newLines[prefix], value))
        return true;
    std::size_t next = prefix;
    if (oldCount == 1) {
        // Only the file's last line may change, and only by gaining a line end.
        const std::string& last = oldLines[prefix];
        const std::string& gained = newLines[prefix];
        if (prefix + 1 != oldLines.size() || last.ends_with('\n') || newCount < 2 ||
            (gained != last + "\n" && gained != last + "\r\n"))
            return false;
        ++next;
    } else if (oldCount != 0) {
        return false;
    }
    // With prefix 3, newCount 3 and next moved on to 4 past the old last line, 3 + 3 - 4 leaves 2
    // added lines.
    const std::size_t added = prefix + newCount - next;
    if (added < 1 || added > 2)
        return false;
    for (; next < prefix + newCount; ++next)
        if (!IsAddedLine(newLines[next], section, key, value))
            return false;
    return true;
}

bool TProfileEditCheck::IsReplacedValue(const std::string& oldLine, const std::string& newLine,
                                        std::string_view value) {
    const std::string_view oldContent = WithoutEnd(oldLine);
    const std::size_t equals = oldContent.find('=');
    if (equals == std::string_view::npos)
        return false;
    // The text through the first '=' and the old line end must stay: "Key = a\r\n" with value "b"
    // becomes "Key =b\r\n".
    const std::string expected = std::string(oldContent.substr(0, equals + 1)) + std::string(value) +
                                 oldLine.substr(oldContent.size());
    return newLine == expected;
}

bool TProfileEditCheck::IsAddedLine(const std::string& line, std::string_view section, std::string_view key,
                                    std::string_view value) {
    const std::string_view content = WithoutEnd(line);
    if (content.size() == line.size())
        return false;
    // Put together by append: GCC 12 warns falsely (-Wrestrict) on the same chain of operator+.
    std::string header = "[";
    header.append(TIniFile::Trim(section)).append("]");
    std::string entry(TIniFile::Trim(key));
    entry.append("=").append(value);
    return content == header || content == entry;
}
