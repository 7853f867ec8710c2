/*
 * Formats a comparison line by line: the block number looks up the line's kind and its changed
 * cells in the lists given to SetKinds, the kind colours the whole line, and the cells are then
 * marked on top. SetKinds does not recolour by itself, so it has to come before the text is set.
 */
#include "DiffHighlighter.h"

#include "DumpLayout.h"

TDiffHighlighter::TDiffHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    Removed.setBackground(RemovedBackground());
    Removed.setForeground(QColor(0x90, 0x00, 0x00));
    Added.setBackground(AddedBackground());
    Added.setForeground(QColor(0x00, 0x60, 0x00));
    Header.setForeground(QColor(0x00, 0x30, 0xA0));
    Header.setFontWeight(QFont::Bold);
    // Copied after Removed is complete, since setFormat replaces a format instead of merging and
    // the red text colour must carry over.
    RemovedByte = Removed;
    RemovedByte.setBackground(RemovedByteBackground());
    RemovedByte.setFontWeight(QFont::Bold);
    AddedByte = Added;
    AddedByte.setBackground(AddedByteBackground());
    AddedByte.setFontWeight(QFont::Bold);
}

// The line's mark ('-' or '+') stands before the listing line's text.
std::vector<std::pair<int, int>> TDiffHighlighter::CellSpans(std::uint8_t cells) {
    std::vector<std::pair<int, int>> spans;
    // Bit n of the mask is cell n: 0x05 gives two spans, for cells 0 and 2.
    for (std::uint32_t cell = 0; cell < TDumpLayout::BytesPerLine; ++cell)
        if ((cells >> cell & 1U) != 0)
            spans.emplace_back(int(1 + TDumpLayout::CellColumn(cell)), int(TDumpLayout::CellsLength(1)));
    return spans;
}

void TDiffHighlighter::MarkCells(int block, const QTextCharFormat& format) {
    // A block without an entry in Cells counts as having no changed cells.
    const std::uint8_t cells = std::size_t(block) < Cells.size() ? Cells[std::size_t(block)] : 0;
    for (const auto& [start, length] : CellSpans(cells))
        setFormat(start, length, format);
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
        // After the whole-line format, which would otherwise overwrite the marked cells.
        MarkCells(block, RemovedByte);
        break;
    case TKind::Added:
        setFormat(0, static_cast<int>(text.size()), Added);
        MarkCells(block, AddedByte);
        break;
    case TKind::Same:
        break;
    }
}
