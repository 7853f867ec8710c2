#pragma once

#include <QString>

#include <string>
#include <string_view>

// The input path as the file system holds it (bytes) and as the edit shows it.
//
// A file name that is not valid in the file system's encoding shows with
// U+FFFD in place of the bad bytes; Bytes finds the one entry of its folder
// that shows so, so such a file opens from any path the window was given
// (command line, dialog, drop, typed).
//
// The profile keeps a path as Windows-1252 text under its key. A path that this
// text does not give back exactly (a character outside Windows-1252, a name
// that is not valid in the file system's encoding) is kept besides under the
// key with the suffix "Pfad": its bytes, with every byte outside the printable
// ASCII characters, and '%', '"' and '\'', written as %XX. So is a path whose
// text is longer than the profile's read limit (the second key is kept in
// pieces, Privatprofile.h). That key is used only while the Windows-1252 key
// still names the same path (or the start of it that a read gives), so an edit
// of the profile by hand or by an older version wins.
class TInputPath {
public:
    static QString Shown(const std::string& bytes);
    static std::string Bytes(const QString& shown);

    static std::string ProfileText(const std::string& bytes);
    // The bytes to keep under the second key; empty when the text is enough.
    static std::string ProfileBytes(const std::string& bytes);
    static std::string FromProfile(const std::string& text, const std::string& escapedBytes);

    static std::string Escape(std::string_view bytes);
    // False for text that no Escape gave.
    static bool Unescape(std::string_view text, std::string& bytes);

private:
    static std::string FindShownName(const std::string& folder, const QString& name);
};
