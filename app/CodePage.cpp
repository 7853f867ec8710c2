#include "CodePage.h"

#include "Cp1252.h"

namespace {

// The control character that a picture shows; -1 for any other character.
int Pictured(char16_t ch) {
    if (ch >= 0x2400 && ch < 0x2420)
        return ch - 0x2400;
    return ch == 0x2421 ? 0x7F : -1;
}

} // namespace

QString TCodePage::ToUnicode(std::string_view text) {
    QString out(qsizetype(text.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (unsigned char byte : text)
        *dst++ = QChar(TCp1252::ToUnicode(byte));
    return out;
}

std::string TCodePage::FromUnicode(const QString& text) {
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (QChar ch : text) {
        // A surrogate pair stands for one character outside Windows-1252.
        if (ch.isLowSurrogate())
            continue;
        out += ch.isHighSurrogate() ? '?' : TCp1252::FromUnicode(ch.unicode());
    }
    return out;
}

void TCodePage::AppendShown(QString& out, std::string_view line) {
    for (unsigned char byte : line)
        out += QChar(TCp1252::ToShown(byte));
}

QString TCodePage::ListingText(const std::vector<std::string>& lines) {
    qsizetype size = 0;
    for (const std::string& line : lines)
        size += qsizetype(line.size()) + 1;
    QString out;
    out.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += QChar(u'\n');
        AppendShown(out, lines[i]);
    }
    return out;
}

bool TCodePage::FromListingText(const QString& text, std::string& bytes) {
    bytes.clear();
    bytes.reserve(std::size_t(text.size()));
    for (QChar ch : text) {
        const int control = Pictured(ch.unicode());
        if (control >= 0) {
            bytes += char(control);
            continue;
        }
        const char byte = TCp1252::FromUnicode(ch.unicode());
        if (byte == '?' && ch != QChar(u'?'))
            return false;
        bytes += byte;
    }
    return true;
}
