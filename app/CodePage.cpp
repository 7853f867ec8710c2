/*
 * Converts between Windows-1252 bytes and Qt strings through TCp1252, one character at a time, and
 * joins listing lines into one text.
 */
#include "CodePage.h"

#include "Cp1252.h"

QString TCodePage::ToUnicode(std::string_view text) {
    // One byte gives exactly one QChar, so the loop fills the uninitialized string completely.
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
        // The high half of a pair yields the single '?', as the low half was skipped above.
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
