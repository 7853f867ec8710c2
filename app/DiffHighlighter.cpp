/*
 * Colours a line of a comparison by its first characters alone, without looking at its neighbours.
 * The constructor sets up the formats once, and highlightBlock applies at most one of them to the
 * whole line.
 */
#include "DiffHighlighter.h"

TDiffHighlighter::TDiffHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    Removed.setBackground(RemovedBackground());
    Removed.setForeground(QColor(0x90, 0x00, 0x00));
    Added.setBackground(AddedBackground());
    Added.setForeground(QColor(0x00, 0x60, 0x00));
    Header.setForeground(QColor(0x00, 0x30, 0xA0));
    Header.setFontWeight(QFont::Bold);
}

void TDiffHighlighter::highlightBlock(const QString& text) {
    // Headers are tested first, since --- and +++ would also match the single signs below.
    if (text.startsWith(QStringLiteral("---")) || text.startsWith(QStringLiteral("+++")) ||
        text.startsWith(QStringLiteral("@@")) || text.startsWith(QStringLiteral("===")))
        setFormat(0, static_cast<int>(text.size()), Header);
    else if (text.startsWith(QLatin1Char('-')))
        setFormat(0, static_cast<int>(text.size()), Removed);
    else if (text.startsWith(QLatin1Char('+')))
        setFormat(0, static_cast<int>(text.size()), Added);
}
