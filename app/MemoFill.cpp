#include "MemoFill.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <utility>

TMemoFill::TMemoFill(QPlainTextEdit& memo) : QObject(&memo), Memo(memo) {
    Turn.setSingleShot(true);
    // A zero interval fires once the pending events are handled, and single-shot means that each
    // turn must start the next one.
    Turn.setInterval(0);
    connect(&Turn, &QTimer::timeout, this, [this] { AppendPieces(TurnMs); });
}

QStringList TMemoFill::Lines() const {
    QStringList lines;
    const QTextDocument* document = Memo.document();
    if (document->isEmpty())
        return lines;
    lines.reserve(document->blockCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

void TMemoFill::Fill(const QString& text, bool inPieces) {
    Complete();
    Text = text;
    const qsizetype first = inPieces ? PieceEnd(0) : text.size();
    if (first >= text.size()) {
        Text = QString();
        Memo.setPlainText(text);
        return;
    }
    // The memo keeps its document, and shows it, until the new one holds the whole text.
    Pending = new QTextDocument(&Memo);
    Pending->setDocumentLayout(new QPlainTextDocumentLayout(Pending));
    Pending->setDefaultFont(Memo.document()->defaultFont());
    Pending->setDefaultTextOption(Memo.document()->defaultTextOption());
    Pending->setUndoRedoEnabled(false);
    Pending->setPlainText(text.first(first));
    Position = first;
    qApp->installEventFilter(this);
    Turn.start();
}

void TMemoFill::WhenFilled(std::function<void()> then) {
    if (Filling())
        Waiting.push_back(std::move(then));
    else
        then();
}

void TMemoFill::Complete() {
    if (Filling())
        AppendPieces(std::numeric_limits<qint64>::max());
}

bool TMemoFill::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::Close:
        Complete();
        break;
    default:
        break;
    }
    // The event is passed on after the fill, so the key or click still takes effect.
    return QObject::eventFilter(watched, event);
}

// The end of the line PieceLines lines on (the position of its '\n'), or the text's end.
qsizetype TMemoFill::PieceEnd(qsizetype from) const {
    // Later pieces start with the '\n' that ended the one before, so the search begins behind it.
    // At one line a piece, "a\nb\nc" would split into "a", "\nb" and "\nc".
    qsizetype at = from == 0 ? -1 : from;
    for (int line = 0; line < PieceLines; ++line) {
        at = Text.indexOf(QChar(u'\n'), at + 1);
        if (at < 0)
            return std::numeric_limits<qsizetype>::max();
    }
    return at;
}

void TMemoFill::AppendPieces(qint64 turnMs) {
    QElapsedTimer clock;
    clock.start();
    QTextCursor end(Pending);
    end.movePosition(QTextCursor::End);
    while (Position < Text.size()) {
        const qsizetype to = std::min(PieceEnd(Position), Text.size());
        end.insertText(Text.sliced(Position, to - Position));
        Position = to;
        if (clock.elapsed() >= turnMs && Position < Text.size()) {
            Turn.start();
            return;
        }
    }
    Finish();
}

void TMemoFill::Finish() {
    Turn.stop();
    qApp->removeEventFilter(this);
    Text = QString();
    Position = 0;
    QTextDocument* shown = Memo.document();
    const bool undo = shown->isUndoRedoEnabled();
    // The memo's own first document goes with the change; one that an earlier fill made, here.
    const bool made = shown->parent() == &Memo;
    Memo.setDocument(std::exchange(Pending, nullptr));
    Memo.document()->setUndoRedoEnabled(undo);
    if (made)
        shown->deleteLater();
    // What waits may fill the memo anew: that fill keeps the memo as it is until its own end.
    for (const std::function<void()>& then : std::exchange(Waiting, {}))
        then();
}
