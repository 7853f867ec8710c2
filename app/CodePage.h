#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// Windows-1252 texts of the listing and the profile meet Qt's Unicode here.
// ToUnicode maps the five bytes that Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) to the C1 controls of the same value, so every byte
// survives a round trip; a listing shows them as U+FFFD.
class TCodePage {
public:
    static QString ToUnicode(std::string_view text);
    // Characters that Windows-1252 cannot hold become '?'.
    static std::string FromUnicode(const QString& text);

    // The lines joined by '\n' for one setPlainText. A control character inside
    // a line is shown as its Unicode control picture, so no line is ever split.
    static QString ListingText(const std::vector<std::string>& lines);

private:
    static void AppendShown(QString& out, std::string_view line);
};
