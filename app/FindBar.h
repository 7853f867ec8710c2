#pragma once

#include "DumpSearch.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The find bar under the memo: finds text in the listing (case-insensitive
// unless asked otherwise) or, for a query of hex bytes such as "4B 44 33" (also
// "4B" or "4B 4" while it is being typed), those bytes in dump lines only (the
// byte finder, TDumpSearch over the image, finds them), and highlights them. Every match in view is
// highlighted; the label says "n von m".
class TFindBar : public QWidget {
    Q_OBJECT

public:
    // The matches of the bytes in the memo's listing, by its lines (one a block of the memo).
    using TByteFinder =
        std::function<std::vector<TDumpSearch::TMatch>(const std::vector<std::uint8_t>& bytes)>;

    TFindBar(QPlainTextEdit& memo, TByteFinder byteFinder, QWidget* parent);

    // Shows the bar with the field's text selected, ready for typing.
    void Open();
    void FindNext();
    void FindPrevious();
    // The memo holds a new listing: its matches are found and highlighted at once, the cursor stays.
    void Refresh();

    QLineEdit& Field() const { return *Query; }
    QString Status() const;
    int MatchCount();
    // The match shown, counted from 0; -1 when none.
    int Current() const { return CurrentMatch; }
    // The background of the match shown, and of every other match: our own, whatever the platform's palette.
    static QColor CurrentBackground() { return {255, 160, 60}; }
    static QColor MatchBackground() { return {255, 235, 120}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // One match: the text runs it covers (a byte sequence may cover several lines).
    struct TRun {
        int Position;
        int Length;
    };
    struct TMatch {
        int FirstRun;
        int RunCount;
    };

    void QueryChanged();
    void Search();
    void SearchBytes(const QString& text, const std::vector<std::uint8_t>& bytes);
    void SearchText(const QString& text, const QString& query);
    void AddMatch(std::initializer_list<TRun> runs);
    void Step(int direction);
    void Show(int match);
    void Highlight();
    void ClearSelection();
    bool SelectionIsCurrent() const;
    void ColourSelection();
    int FirstAfter(int position) const;
    int Start(int match) const { return Runs[std::size_t(Matches[std::size_t(match)].FirstRun)].Position; }

    QPlainTextEdit& Memo;
    TByteFinder ByteFinder;
    QLineEdit* Query;
    QCheckBox* CaseSensitive;
    QLabel* Label;
    std::vector<TRun> Runs;
    std::vector<TMatch> Matches;
    bool Stale = true;
    int CurrentMatch = -1;
    QString Note;
    std::optional<QPalette> MemoPalette; // the memo's own, while the selection has the match's colour
};
