#include "InputPath.h"

#include "CodePage.h"
#include "FileSystemPath.h"
#include "HexDigits.h"
#include "IniFile.h"
#include "Privatprofile.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr char16_t Replacement = 0xFFFD;

// Escape and Unescape share this test, so a byte that one escapes is refused bare by the other.
// The blank is outside the range: "a b" becomes "a%20b".
bool KeptAsIs(unsigned char byte) {
    return byte > 0x20 && byte < 0x7F && byte != '%' && byte != '"' && byte != '\'';
}

// A path's text as the program's file calls take it: the file system's bytes
// on POSIX, UTF-8 on Windows (whose own names are UTF-16, which it keeps whole).
std::string Encoded(const QString& shown) {
#ifdef Q_OS_WIN
    return shown.toStdString();
#else
    return QFile::encodeName(shown).toStdString();
#endif
}

} // namespace

QString TInputPath::Shown(const std::string& bytes) {
#ifdef Q_OS_WIN
    return QString::fromStdString(bytes);
#else
    return QFile::decodeName(QByteArray::fromStdString(bytes));
#endif
}

std::string TInputPath::Bytes(const QString& shown) {
    if (!shown.contains(QChar(Replacement)))
        return Encoded(shown);
    // Folder by folder: each name with U+FFFD is looked up in its folder.
    const QStringList parts = shown.split(QChar(u'/'));
    std::string path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            path += '/';
        const QString& part = parts.at(i);
        if (!part.contains(QChar(Replacement))) {
            path += Encoded(part);
            continue;
        }
        // The first part of a relative path has no folder before it and is looked up in ".". An
        // absolute path starts with an empty part, so path is already "/" for the second.
        const std::string name = FindShownName(path.empty() ? std::string(".") : path, part);
        // Without exactly one fitting entry the whole text is encoded as it stands, U+FFFD
        // included.
        if (name.empty())
            return Encoded(shown);
        path += name;
    }
    return path;
}

// The one entry of the folder whose name shows as given; empty when none or several do.
std::string TInputPath::FindShownName(const std::string& folder, const QString& name) {
    std::error_code error;
    std::string found;
    int matches = 0;
    for (std::filesystem::directory_iterator it(TFileSystemPath::From(folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::string entry = TFileSystemPath::Text(it->path().filename());
        if (Shown(entry) == name) {
            found = entry;
            ++matches;
        }
    }
    return matches == 1 ? found : std::string();
}

// A line break, which the profile's line cannot hold, stands as '?' as a character outside Windows-1252 does.
std::string TInputPath::ProfileText(const std::string& bytes) {
    std::string text = TCodePage::FromUnicode(Shown(bytes));
    std::replace_if(
        text.begin(), text.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, '?');
    return text;
}

std::string TInputPath::ProfileBytes(const std::string& bytes) {
    const std::string text = ProfileText(bytes);
    return TPrivatProfile::KeepsWhole(text) && Encoded(TCodePage::ToUnicode(text)) == bytes ? std::string()
                                                                                            : Escape(bytes);
}

// The text key names the same path when it is that path's text, or, for a path
// longer than the profile's read limit, the start of it that a read gives.
std::string TInputPath::FromProfile(const std::string& text, const std::string& escapedBytes) {
    std::string bytes;
    if (!escapedBytes.empty() && Unescape(escapedBytes, bytes)) {
        const std::string own = ProfileText(bytes);
        if (TIniFile::ReadBack(own) == text ||
            (own.size() > TPrivatProfile::ReadLimit && own.compare(0, text.size(), text) == 0 &&
             text.size() == TPrivatProfile::ReadLimit))
            return bytes;
    }
    return Bytes(TCodePage::ToUnicode(text));
}

std::string TInputPath::Escape(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    // Unsigned, as a negative char would index before Digits: 0xE4 gives 14 and 4, written %E4.
    for (unsigned char byte : bytes) {
        if (KeptAsIs(byte)) {
            text += char(byte);
            continue;
        }
        text += '%';
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

bool TInputPath::Unescape(std::string_view text, std::string& bytes) {
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch != '%') {
            if (!KeptAsIs(ch))
                return false;
            bytes += char(ch);
            continue;
        }
        // Two digits must follow: "%4" fails here, as 0 + 2 >= 2, while "%20" passes and yields 2
        // << 4 | 0 = 32. A failure leaves bytes partly filled.
        if (i + 2 >= text.size())
            return false;
        const int high = UpperHexDigitValue(text[i + 1]);
        const int low = UpperHexDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        bytes += char(high << 4 | low);
        i += 2;
    }
    return true;
}
