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
    const int block = currentBlock().blockNumber();
    if (block < 0 || static_cast<std::size_t>(block) >= Kinds.size())
        return;
    using TKind = TDiffText::TLineKind;
    switch (Kinds[static_cast<std::size_t>(block)]) {
    case TKind::Header:
    case TKind::OldPath:
    case TKind::NewPath:
    case TKind::HunkHeader:
        setFormat(0, static_cast<int>(text.size()), Header);
        break;
    case TKind::Removed:
        setFormat(0, static_cast<int>(text.size()), Removed);
        break;
    case TKind::Added:
        setFormat(0, static_cast<int>(text.size()), Added);
        break;
    case TKind::Same:
        break;
    }
}
