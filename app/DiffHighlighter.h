#pragma once

#include "DiffText.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

// Colours the lines of a unified comparison by their kinds: removed lines red, added lines
// green, hunk and area headers blue. Lines are coloured as they are laid out.
class TDiffHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit TDiffHighlighter(QTextDocument* document);

    // The kind of each block of the text the document is to hold next.
    void SetKinds(std::vector<TDiffText::TLineKind> kinds) { Kinds = std::move(kinds); }

    static QColor RemovedBackground() { return QColor(0xFF, 0xE0, 0xE0); }
    static QColor AddedBackground() { return QColor(0xD8, 0xF5, 0xD8); }

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat Removed;
    QTextCharFormat Added;
    QTextCharFormat Header;
    std::vector<TDiffText::TLineKind> Kinds;
};
