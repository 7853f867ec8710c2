#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class QPlainTextEdit;
class QTextDocument;

// Fills the memo with a long listing in pieces, so that the event loop runs
// between them: the pieces go into a document of their own, and the memo goes
// on holding and showing what it showed until the last piece is in; then the
// new document takes the old one's place and what waits for the whole text
// runs. Any input to the program completes the fill first, so that nothing the
// user does meets half a listing.
//
//   fill.Fill(text, true);
//   fill.WhenFilled([&] { memo.verticalScrollBar()->setValue(line); });
class TMemoFill : public QObject {
    Q_OBJECT

public:
    // Lines appended at a time, and the time one turn of the event loop may take.
    static constexpr int PieceLines = 2000;
    static constexpr int TurnMs = 20;

    explicit TMemoFill(QPlainTextEdit& memo);

    // At once unless in pieces (and then only when the text is longer than a piece); a fill under way is
    // completed first.
    void Fill(const QString& text, bool inPieces);
    // Runs now when the memo holds the whole text, else after its last piece.
    void WhenFilled(std::function<void()> then);
    bool Filling() const { return !Text.isNull(); }
    void Complete();
    // The memo's lines as printing and saving take them; an empty memo has none.
    QStringList Lines() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qsizetype PieceEnd(qsizetype from) const;
    void AppendPieces(qint64 turnMs);
    void Finish();

    QPlainTextEdit& Memo;
    QTextDocument* Pending = nullptr; // the new listing while it fills
    QString Text;
    qsizetype Position = 0;
    QTimer Turn;
    std::vector<std::function<void()>> Waiting;
};
