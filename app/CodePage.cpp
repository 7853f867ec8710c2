#include "CodePage.h"

#include <array>

namespace {

constexpr std::array<char16_t, 32> High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t FromByte(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : char16_t(byte);
}

char ToByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (std::size_t i = 0; i < High.size(); ++i) {
        if (High[i] == unit)
            return char(0x80 + i);
    }
    return '?';
}

// Control Pictures block: U+2400 + c for C0 controls, U+2421 for DEL.
constexpr char16_t Shown(unsigned char byte) {
    if (byte < 0x20 && byte != '\t')
        return char16_t(0x2400 + byte);
    if (byte == 0x7F)
        return char16_t(0x2421);
    return FromByte(byte);
}

} // namespace

QString TCodePage::ToUnicode(std::string_view text) {
    QString out(qsizetype(text.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (unsigned char byte : text)
        *dst++ = QChar(FromByte(byte));
    return out;
}

std::string TCodePage::FromUnicode(const QString& text) {
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (QChar ch : text) {
        // A surrogate pair stands for one character outside Windows-1252.
        if (ch.isLowSurrogate())
            continue;
        out += ch.isHighSurrogate() ? '?' : ToByte(ch.unicode());
    }
    return out;
}

void TCodePage::AppendShown(QString& out, std::string_view line) {
    for (unsigned char byte : line)
        out += QChar(Shown(byte));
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
