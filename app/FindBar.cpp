#include "FindBar.h"

#include "CodePage.h"
#include "NumberText.h"

#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <string_view>

namespace {

constexpr int MaxHighlighted = 2000; // more never fit in view

// Where each line of the text begins, up to the given one.
std::vector<int> LineStarts(const QString& text, std::size_t last) {
    std::vector<int> starts{0};
    const QChar* units = text.constData();
    for (int at = 0; at < int(text.size()) && starts.size() <= last; ++at)
        if (units[at] == u'\n')
            starts.push_back(at + 1);
    return starts;
}

} // namespace

TFindBar::TFindBar(QPlainTextEdit& memo, TByteFinder byteFinder, QWidget* parent)
    : QWidget(parent), Memo(memo), ByteFinder(std::move(byteFinder)), Query(new QLineEdit(this)),
      CaseSensitive(new QCheckBox(tr("Groß-/Kleinschreibung"), this)), Label(new QLabel(this)) {
    setObjectName(QStringLiteral("FindBar"));
    Query->setObjectName(QStringLiteral("FindField"));
    Query->setPlaceholderText(tr("Text oder Bytes, z. B. 4B 44 33"));
    CaseSensitive->setObjectName(QStringLiteral("FindCaseSensitive"));
    Label->setObjectName(QStringLiteral("FindStatus"));
    // Tool buttons take no more room than their captions, so the field keeps its width in the memo's column.
    auto* next = new QToolButton(this);
    next->setText(tr("Weiter"));
    next->setToolTip(tr("Nächster Treffer (F3, Eingabetaste)"));
    auto* previous = new QToolButton(this);
    previous->setText(tr("Zurück"));
    previous->setToolTip(tr("Voriger Treffer (Umschalt+F3)"));
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("×"));
    close->setToolTip(tr("Schließen (Esc)"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(tr("Suchen:"), this));
    layout->addWidget(Query, 1);
    layout->addWidget(next);
    layout->addWidget(previous);
    layout->addWidget(CaseSensitive);
    // The label keeps its width and two lines whatever it says, so nothing moves when a note shows.
    Label->setWordWrap(true);
    Label->setFixedWidth(180);
    Label->setMinimumHeight(2 * Label->fontMetrics().lineSpacing());
    Query->setMinimumWidth(120);
    layout->addWidget(Label);
    layout->addWidget(close);
    connect(Query, &QLineEdit::textChanged, this, &TFindBar::QueryChanged);
    connect(CaseSensitive, &QCheckBox::toggled, this, &TFindBar::QueryChanged);
    connect(next, &QToolButton::clicked, this, &TFindBar::FindNext);
    connect(previous, &QToolButton::clicked, this, &TFindBar::FindPrevious);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    // The memo's text, whichever document holds it (a long listing comes in a new one).
    connect(&Memo, &QPlainTextEdit::textChanged, this, [this] {
        Stale = true;
        CurrentMatch = -1;
        ColourSelection();
    });
    connect(Memo.verticalScrollBar(), &QScrollBar::valueChanged, this, &TFindBar::Highlight);
    connect(&Memo, &QPlainTextEdit::selectionChanged, this, &TFindBar::ColourSelection);
    hide();
}

void TFindBar::Open() {
    show();
    Query->setFocus(Qt::ShortcutFocusReason);
    Query->selectAll();
}

void TFindBar::FindNext() {
    Step(+1);
}

void TFindBar::FindPrevious() {
    Step(-1);
}

void TFindBar::Refresh() {
    if (isHidden() || Query->text().isEmpty())
        return;
    Search();
    Note.clear();
    CurrentMatch = -1;
    Highlight();
    Label->setText(Status());
}

QString TFindBar::Status() const {
    if (Query->text().isEmpty())
        return {};
    if (Matches.empty())
        return tr("nicht gefunden");
    const QString count = TNumberText::Grouped(Matches.size());
    QString status = CurrentMatch < 0 ? tr("%1 Treffer").arg(count)
                                      : tr("%1 von %2").arg(TNumberText::Grouped(CurrentMatch + 1), count);
    if (!Note.isEmpty())
        status += QStringLiteral(" – ") + Note;
    return status;
}

int TFindBar::MatchCount() {
    if (Stale)
        Search();
    return int(Matches.size());
}

void TFindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        Memo.setFocus();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Step(event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : +1);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TFindBar::hideEvent(QHideEvent* event) {
    Memo.setExtraSelections({});
    ColourSelection();
    QWidget::hideEvent(event);
}

// Typing finds the first match from the cursor on.
void TFindBar::QueryChanged() {
    const bool showing = SelectionIsCurrent();
    Search();
    Note.clear();
    CurrentMatch = -1;
    if (!Matches.empty()) {
        const int first = FirstAfter(Memo.textCursor().selectionStart());
        Show(first < int(Matches.size()) ? first : 0);
    } else if (showing) {
        ClearSelection();
    }
    Highlight();
    Label->setText(Status());
}

void TFindBar::Search() {
    Runs.clear();
    Matches.clear();
    Stale = false;
    const QString query = Query->text();
    if (query.isEmpty())
        return;
    const QString text = Memo.toPlainText();
    // A query of hex bytes, also while its last byte is being typed, finds bytes only, never its
    // digits inside an address or a text.
    std::vector<std::uint8_t> bytes;
    if (TDumpSearch::ParseTyped(TCodePage::FromUnicode(query), bytes))
        SearchBytes(text, bytes);
    else
        SearchText(text, query);
}

void TFindBar::SearchBytes(const QString& text, const std::vector<std::uint8_t>& bytes) {
    if (!ByteFinder)
        return;
    const std::vector<TDumpSearch::TMatch> found = ByteFinder(bytes);
    if (found.empty())
        return;
    const std::vector<int> starts = LineStarts(text, found.back().back().Line);
    for (const TDumpSearch::TMatch& match : found) {
        if (match.back().Line >= starts.size())
            break;
        Matches.push_back({int(Runs.size()), int(match.size())});
        for (const TDumpSearch::TRun& run : match)
            Runs.push_back({starts[run.Line] + int(run.Column), int(run.Length)});
    }
}

void TFindBar::SearchText(const QString& text, const QString& query) {
    const Qt::CaseSensitivity sensitivity =
        CaseSensitive->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Going on at the next character rather than behind the match finds overlaps: "00" in "0000"
    // gives matches at 0, 1 and 2. An empty query would match everywhere, but Search returns
    // before this call for one.
    for (qsizetype at = text.indexOf(query, 0, sensitivity); at >= 0;
         at = text.indexOf(query, at + 1, sensitivity))
        AddMatch({{int(at), int(query.size())}});
}

void TFindBar::AddMatch(std::initializer_list<TRun> runs) {
    Matches.push_back({int(Runs.size()), int(runs.size())});
    Runs.insert(Runs.end(), runs);
}

void TFindBar::Step(int direction) {
    if (Stale) {
        Search();
        CurrentMatch = -1;
    }
    Note.clear();
    const int count = int(Matches.size());
    if (count > 0) {
        int next = CurrentMatch + direction;
        // No match is chosen yet, so the cursor decides. With matches at 10, 20 and 30 and a plain
        // cursor at 20, forward takes index 1 and backward index 0. A selection starting at 20
        // makes forward look from 21 and take index 2, so the selected text is not found again.
        if (CurrentMatch < 0) {
            const QTextCursor cursor = Memo.textCursor();
            next = direction > 0 ? FirstAfter(cursor.selectionStart() + (cursor.hasSelection() ? 1 : 0))
                                 : FirstAfter(cursor.selectionStart()) - 1;
        }
        if (next >= count) {
            next = 0;
            Note = tr("Ende erreicht, vom Anfang an weitergesucht");
        } else if (next < 0) {
            next = count - 1;
            Note = tr("Anfang erreicht, vom Ende an weitergesucht");
        }
        Show(next);
    }
    Label->setText(Status());
}

void TFindBar::Show(int match) {
    // Set before the cursor moves: a scroll caused by ensureCursorVisible calls Highlight, which
    // then colours this match as the current one. The call at the end covers the case without a
    // scroll.
    CurrentMatch = match;
    const TMatch& shown = Matches[std::size_t(match)];
    const TRun& last = Runs[std::size_t(shown.FirstRun + shown.RunCount - 1)];
    QTextCursor cursor(Memo.document());
    // The selection spans the first run's start to the last run's end, so text between the runs is
    // selected too, though Highlight colours the runs alone.
    cursor.setPosition(Start(match));
    cursor.setPosition(last.Position + last.Length, QTextCursor::KeepAnchor);
    Memo.setTextCursor(cursor);
    Memo.ensureCursorVisible();
    Highlight();
}

// Only the matches in view are highlighted, so that a query with a great many
// matches costs no more than one with a few.
void TFindBar::Highlight() {
    if (Stale || !isVisible() || Matches.empty()) {
        Memo.setExtraSelections({});
        return;
    }
    const QTextBlock top = Memo.cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock bottom = Memo.cursorForPosition(QPoint(0, Memo.viewport()->height())).block();
    const int from = top.position();
    const int to = bottom.position() + bottom.length();
    QTextCharFormat all;
    all.setBackground(MatchBackground());
    QTextCharFormat current;
    current.setBackground(CurrentBackground());
    QList<QTextEdit::ExtraSelection> selections;
    // A match that runs on from the line above the view starts before it.
    for (int i = std::max(0, FirstAfter(from) - 1); i < int(Matches.size()) && Start(i) < to; ++i) {
        if (selections.size() >= MaxHighlighted)
            break;
        const TMatch& match = Matches[std::size_t(i)];
        for (int r = match.FirstRun; r < match.FirstRun + match.RunCount; ++r) {
            QTextCursor cursor(Memo.document());
            cursor.setPosition(Runs[std::size_t(r)].Position);
            cursor.setPosition(Runs[std::size_t(r)].Position + Runs[std::size_t(r)].Length,
                               QTextCursor::KeepAnchor);
            selections.append({cursor, i == CurrentMatch ? current : all});
        }
    }
    Memo.setExtraSelections(selections);
    ColourSelection();
}

// The old match stays no longer marked; the cursor stays where it began.
void TFindBar::ClearSelection() {
    QTextCursor cursor = Memo.textCursor();
    cursor.setPosition(cursor.selectionStart());
    Memo.setTextCursor(cursor);
}

bool TFindBar::SelectionIsCurrent() const {
    if (Stale || isHidden() || CurrentMatch < 0 || CurrentMatch >= int(Matches.size()))
        return false;
    const TMatch& match = Matches[std::size_t(CurrentMatch)];
    const TRun& last = Runs[std::size_t(match.FirstRun + match.RunCount - 1)];
    const QTextCursor cursor = Memo.textCursor();
    return cursor.selectionStart() == Start(CurrentMatch) &&
           cursor.selectionEnd() == last.Position + last.Length;
}

// The memo paints its selection over the extra selections, in the palette's
// highlight; while the find field has the focus that is the inactive one, on
// Windows the button face, all but white. So while the selection is the match
// shown, it takes the match's own colour.
void TFindBar::ColourSelection() {
    const bool current = SelectionIsCurrent();
    if (current == MemoPalette.has_value())
        return;
    if (!current) {
        Memo.setPalette(*MemoPalette);
        MemoPalette.reset();
        return;
    }
    MemoPalette = Memo.palette();
    QPalette palette = *MemoPalette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, CurrentBackground());
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    Memo.setPalette(palette);
}

// The first match that starts at or after the position.
int TFindBar::FirstAfter(int position) const {
    // Gives Matches.size() if none starts that late, so callers check the bound before indexing:
    // starts 10, 20 and 30 give 1 for position 11 and 3 for 31.
    const auto it =
        std::lower_bound(Matches.begin(), Matches.end(), position, [this](const TMatch& m, int p) {
            return Runs[std::size_t(m.FirstRun)].Position < p;
        });
    return int(it - Matches.begin());
}
