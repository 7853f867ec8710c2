#include "FindBar.h"

#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int MaxHighlighted = 2000; // more never fit in view

int HexDigit(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// The byte of a dump cell: 0 to 255, -1 for an unwritten byte ("--"), -2 for no cell.
int Cell(const QString& text, int at, int end) {
    if (at + 2 > end)
        return -2;
    if (text[at] == u'-' && text[at + 1] == u'-')
        return -1;
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    return high < 0 || low < 0 ? -2 : high * 16 + low;
}

// A dump line begins with its six-digit address and ": ".
bool DumpAddress(const QString& text, int start, int end, unsigned& address) {
    if (end - start < 10 || text[start + 6] != u':' || text[start + 7] != u' ')
        return false;
    address = 0;
    for (int i = start; i < start + 6; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0)
            return false;
        address = address * 16 + unsigned(digit);
    }
    return true;
}

// "4B 44 33": two or more bytes in hex, separated by blanks.
bool HexBytes(const QString& query, std::vector<int>& bytes) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*[0-9A-Fa-f]{2}(\\s+[0-9A-Fa-f]{2})+\\s*$"));
    if (!pattern.match(query).hasMatch())
        return false;
    bytes.clear();
    for (const QString& part : query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        bytes.push_back(part.toInt(nullptr, 16));
    return true;
}

} // namespace

TFindBar::TFindBar(QPlainTextEdit& memo, QWidget* parent)
    : QWidget(parent), Memo(memo), Query(new QLineEdit(this)),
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
    connect(Memo.document(), &QTextDocument::contentsChanged, this, [this] {
        Stale = true;
        CurrentMatch = -1;
    });
    connect(Memo.verticalScrollBar(), &QScrollBar::valueChanged, this, &TFindBar::Highlight);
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

QString TFindBar::Status() const {
    if (Query->text().isEmpty())
        return {};
    if (Matches.empty())
        return tr("nicht gefunden");
    QString status = CurrentMatch < 0 ? tr("%1 Treffer").arg(Matches.size())
                                      : tr("%1 von %2").arg(CurrentMatch + 1).arg(Matches.size());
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
    QWidget::hideEvent(event);
}

// Typing finds the first match from the cursor on.
void TFindBar::QueryChanged() {
    Search();
    Note.clear();
    CurrentMatch = -1;
    if (!Matches.empty()) {
        const int first = FirstAfter(Memo.textCursor().selectionStart());
        Show(first < int(Matches.size()) ? first : 0);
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
    std::vector<int> bytes;
    if (HexBytes(query, bytes))
        SearchBytes(text, bytes);
    SearchText(text, query);
    std::sort(Matches.begin(), Matches.end(), [this](const TMatch& a, const TMatch& b) {
        return Runs[a.FirstRun].Position < Runs[b.FirstRun].Position;
    });
    // A hex query also matches as text inside one dump line: keep each match once.
    Matches.erase(std::unique(Matches.begin(), Matches.end(),
                              [this](const TMatch& a, const TMatch& b) {
                                  return Runs[a.FirstRun].Position == Runs[b.FirstRun].Position;
                              }),
                  Matches.end());
}

void TFindBar::SearchText(const QString& text, const QString& query) {
    const Qt::CaseSensitivity sensitivity =
        CaseSensitive->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = text.indexOf(query, 0, sensitivity); at >= 0;
         at = text.indexOf(query, at + 1, sensitivity))
        AddMatch({{int(at), int(query.size())}});
}

// The bytes of consecutive dump lines form one sequence as long as each line
// goes on at the address where the one before it ended.
void TFindBar::SearchBytes(const QString& text, const std::vector<int>& bytes) {
    struct TCell {
        int Value;
        int Position;
    };
    std::vector<TCell> cells;
    const auto find = [&] {
        for (std::size_t i = 0; i + bytes.size() <= cells.size(); ++i) {
            std::size_t k = 0;
            while (k < bytes.size() && cells[i + k].Value == bytes[k])
                ++k;
            if (k < bytes.size())
                continue;
            std::vector<TRun> runs{{cells[i].Position, 2}};
            for (k = 1; k < bytes.size(); ++k) {
                TRun& run = runs.back();
                if (cells[i + k].Position == run.Position + run.Length + 1)
                    run.Length += 3;
                else
                    runs.push_back({cells[i + k].Position, 2});
            }
            const int first = int(Runs.size());
            Runs.insert(Runs.end(), runs.begin(), runs.end());
            Matches.push_back({first, int(runs.size())});
        }
        cells.clear();
    };
    unsigned expected = ~0u;
    for (int start = 0; start <= text.size();) {
        int end = int(text.indexOf(QChar(u'\n'), start));
        if (end < 0)
            end = int(text.size());
        unsigned address = 0;
        if (DumpAddress(text, start, end, address)) {
            if (address != expected)
                find();
            int at = start + 8;
            for (int value = Cell(text, at, end); value >= -1; value = Cell(text, at, end)) {
                cells.push_back({value, at});
                ++address;
                at += 2;
                if (at >= end || text[at] != u' ')
                    break;
                ++at;
            }
            expected = address;
        } else {
            find();
            expected = ~0u;
        }
        start = end + 1;
    }
    find();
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
    CurrentMatch = match;
    const TMatch& shown = Matches[std::size_t(match)];
    const TRun& last = Runs[std::size_t(shown.FirstRun + shown.RunCount - 1)];
    QTextCursor cursor(Memo.document());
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
    all.setBackground(QColor(255, 235, 120));
    QTextCharFormat current;
    current.setBackground(QColor(255, 160, 60));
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
}

// The first match that starts at or after the position.
int TFindBar::FirstAfter(int position) const {
    const auto it =
        std::lower_bound(Matches.begin(), Matches.end(), position, [this](const TMatch& m, int p) {
            return Runs[std::size_t(m.FirstRun)].Position < p;
        });
    return int(it - Matches.begin());
}
