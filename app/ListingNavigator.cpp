#include "ListingNavigator.h"

#include "LineInfo.h"
#include "ListingIndex.h"
#include "Memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

TListingNavigator::TListingNavigator(QPlainTextEdit& memo, const TMemo& lines) : Memo(memo), Lines(lines) {}

const TLineInfo* TListingNavigator::Record(const QTextBlock& block) const {
    if (!block.isValid() || std::size_t(block.blockNumber()) >= Lines.Count())
        return nullptr;
    return &Lines.Infos()[std::size_t(block.blockNumber())];
}

bool TListingNavigator::MarkAddress(std::uint32_t address, bool cell) {
    const std::ptrdiff_t line = TListingIndex::LineHolding(Lines.Infos(), address);
    if (line == TListingIndex::None)
        return false;
    const QTextBlock block = Memo.document()->findBlockByNumber(int(line));
    QTextCursor cursor(block);
    const TLineInfo* record = Record(block);
    const std::ptrdiff_t column =
        cell && record != nullptr ? TListingIndex::CellColumn(*record, address) : TListingIndex::None;
    if (column != TListingIndex::None) {
        cursor.setPosition(block.position() + int(column));
        cursor.setPosition(block.position() + int(column) + 2, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    Memo.setTextCursor(cursor);
    Memo.centerCursor();
    return true;
}

void TListingNavigator::GoToLine(std::size_t line) {
    QTextDocument* document = Memo.document();
    const QTextBlock block = document->findBlockByNumber(
        int(std::min(line, std::size_t(std::max(document->blockCount() - 1, 0)))));
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo.setTextCursor(cursor);
    Memo.centerCursor();
}

TListingNavigator::TTop TListingNavigator::Top() const {
    const TLineInfo* first = Record(Memo.cursorForPosition(QPoint(0, 0)).block());
    const bool addressed = first != nullptr && first->Addressed();
    return {addressed, addressed ? first->Address : 0, Memo.verticalScrollBar()->value()};
}

int TListingNavigator::ScrollFor(const TTop& top) const {
    const std::ptrdiff_t line =
        top.Addressed ? TListingIndex::LineHolding(Lines.Infos(), top.Address) : TListingIndex::None;
    return line != TListingIndex::None ? int(line) : top.Scrolled;
}

bool TListingNavigator::ByteAt(int position, std::uint32_t& address) const {
    const QTextBlock block = Memo.document()->findBlock(position);
    const TLineInfo* line = Record(block);
    return line != nullptr && TListingIndex::ByteAt(*line, std::size_t(position - block.position()), address);
}

std::size_t TListingNavigator::CursorLine() const {
    return std::size_t(Memo.textCursor().blockNumber());
}

bool TListingNavigator::BytesAtCursor(std::uint32_t& first, std::uint32_t& last) const {
    const QTextCursor cursor = Memo.textCursor();
    if (!ByteAt(cursor.selectionStart(), first))
        return false;
    std::uint32_t end = first;
    last = cursor.hasSelection() && ByteAt(cursor.selectionEnd() - 1, end) ? end : first;
    return true;
}

void TListingNavigator::MarkLines(const std::vector<std::size_t>& lines, const QColor& background) {
    QTextDocument* document = Memo.document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextBlockFormat format;
    format.setBackground(background);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t last = first;
        while (last + 1 < lines.size() && lines[last + 1] == lines[last] + 1)
            ++last;
        const QTextBlock from = document->findBlockByNumber(int(lines[first]));
        const QTextBlock to = document->findBlockByNumber(int(lines[last]));
        if (!from.isValid() || !to.isValid())
            break;
        cursor.setPosition(from.position());
        cursor.setPosition(to.position(), QTextCursor::KeepAnchor);
        cursor.mergeBlockFormat(format);
        first = last + 1;
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

std::vector<int> TListingNavigator::LinesMarked(const QColor& background) const {
    std::vector<int> lines;
    for (QTextBlock block = Memo.document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().background().color() == background &&
            block.blockFormat().background().style() != Qt::NoBrush)
            lines.push_back(block.blockNumber());
    return lines;
}
