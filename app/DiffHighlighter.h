#pragma once

#include "DiffText.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <cstdint>
#include <utility>
#include <vector>

// Colours the lines of a unified comparison by their kinds: removed lines red, added lines
// green, hunk and area headers blue; in a changed dump line the bytes that changed are darker and
// bold. Lines are coloured as they are laid out.
class TDiffHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit TDiffHighlighter(QTextDocument* document);

    // The kind and the changed cells (TDiffLine::ChangedCells) of each block of the text the document is
    // to hold next.
    void SetKinds(std::vector<TDiffText::TLineKind> kinds, std::vector<std::uint8_t> cells) {
        Kinds = std::move(kinds);
        Cells = std::move(cells);
    }

    static QColor RemovedBackground() { return QColor(0xFF, 0xE0, 0xE0); }
    static QColor AddedBackground() { return QColor(0xD8, 0xF5, 0xD8); }
    // Where a unified line's changed cells stand in its text (after its mark): the start and length of each.
    static std::vector<std::pair<int, int>> CellSpans(std::uint8_t cells);
    static QColor RemovedByteBackground() { return QColor(0xF4, 0xA0, 0xA0); }
    static QColor AddedByteBackground() { return QColor(0x96, 0xDC, 0x96); }

protected:
    void highlightBlock(const QString& text) override;

private:
    void MarkCells(int block, const QTextCharFormat& format);

    QTextCharFormat Removed;
    QTextCharFormat Added;
    QTextCharFormat Header;
    QTextCharFormat RemovedByte;
    QTextCharFormat AddedByte;
    std::vector<TDiffText::TLineKind> Kinds;
    std::vector<std::uint8_t> Cells;
};
