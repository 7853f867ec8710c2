#pragma once

#include <QColor>

#include <cstddef>
#include <cstdint>
#include <vector>

class QPlainTextEdit;
class QTextBlock;
class TMemo;
struct TLineInfo;

// Moving about the listing in the memo: to an address or a line, the line at the top kept when the
// listing is made again, the bytes under the text cursor, and the lines marked by a background. What a
// line shows (its address, its cells) comes from the listing's record of it (Record), never from the text.
class TListingNavigator {
public:
    // The line at the top of the memo: its address where it shows memory, and the scroll position.
    struct TTop {
        bool Addressed = false;
        std::uint32_t Address = 0;
        int Scrolled = 0;
    };

    TListingNavigator(QPlainTextEdit& memo, const TMemo& lines);

    // Marks the line that holds the address, or the byte's own cell in a dump line when asked; false
    // when no line of the listing holds it.
    bool MarkAddress(std::uint32_t address, bool cell);
    // The line marked as a whole in the middle of the memo; past the end, the last line.
    void GoToLine(std::size_t line);
    TTop Top() const;
    // The scroll position that brings the top line back after the listing was made again.
    int ScrollFor(const TTop& top) const;
    // The byte the text cursor stands on and, with a selection, the last selected one (first otherwise);
    // false when the cursor stands on no byte.
    bool BytesAtCursor(std::uint32_t& first, std::uint32_t& last) const;
    // The line (0-based) the text cursor stands in.
    std::size_t CursorLine() const;
    // The lines (0-based, ascending) get the background, run by run, as block formats: they stay while the
    // memo scrolls and go with the next listing.
    void MarkLines(const std::vector<std::size_t>& lines, const QColor& background);
    std::vector<int> LinesMarked(const QColor& background) const;

private:
    // The record of the listing line that a block of the memo shows; null for none.
    const TLineInfo* Record(const QTextBlock& block) const;
    bool ByteAt(int position, std::uint32_t& address) const;

    QPlainTextEdit& Memo;
    const TMemo& Lines;
};
