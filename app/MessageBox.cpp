/*
 * Shows an error in a modal box or hands it to the recorder in force. A scope swaps its recorder
 * in and puts the outer one back when it ends, so scopes must end in reverse order, as local
 * objects do. Only the box gets the shortened text; a recorder receives the message unchanged.
 */
#include "MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <utility>

TMessageBox::TRecorder& TMessageBox::Recorder() {
    static TRecorder recorder;
    return recorder;
}

TMessageBox::TScope::TScope(TRecorder recorder) : Outer(std::exchange(Recorder(), std::move(recorder))) {}

TMessageBox::TScope::~TScope() {
    Recorder() = std::move(Outer);
}

void TMessageBox::ShowError(QWidget* parent, const TMessage& message) {
    if (Recorder()) {
        Recorder()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, message.Caption, BoxText(message.Text), QMessageBox::Ok, parent);
    // Keeps Qt from reading quoted input that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("ErrorBox"));
    if (message.Foreground)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Runs once exec has shown the box and started its event loop; raising it before that would
    // come too early.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
}

QString TMessageBox::BoxText(const QString& text) {
    QStringList lines = text.split(QChar(u'\n'));
    if (lines.size() > MaxLines) {
        lines.resize(MaxLines);
        lines.append(QStringLiteral("…"));
    }
    // Shortening comes first, as the break characters would otherwise count towards a line's
    // length.
    for (QString& line : lines)
        line = Breakable(ShortLine(line));
    return lines.join(QChar(u'\n'));
}

// A record quoted as '…'! keeps its quotes and the mark behind them.
QString TMessageBox::ShortLine(const QString& line) {
    if (line.size() <= LongLine)
        return line;
    const qsizetype open = line.indexOf(QChar(u'\''));
    const bool quoted = open >= 0 && open < ShortenedTo && line.endsWith(QStringLiteral("'!"));
    const qsizetype start = quoted ? open + 1 : 0;
    // In a line of 700 characters with the quote at index 20, the record has 700 - 21 - 2 = 677.
    // The first 101 characters stay, followed by the ellipsis, the closing marks and the count
    // 677. A record of 600 or fewer stays whole even in a longer line.
    const qsizetype length = quoted ? line.size() - start - 2 : line.size();
    if (length <= LongLine)
        return line;
    return line.left(start + ShortenedTo) + QStringLiteral("…") +
           (quoted ? QStringLiteral("'!") : QString()) +
           QCoreApplication::translate("TMessageBox", " (%1 Zeichen)").arg(length);
}

// A zero-width space after every 16 characters of a word lets the box wrap it.
QString TMessageBox::Breakable(const QString& line) {
    constexpr qsizetype Chunk = 16;
    QString out;
    out.reserve(line.size() + line.size() / Chunk);
    qsizetype run = 0;
    for (QChar ch : line) {
        run = ch.isSpace() ? 0 : run + 1;
        out += ch;
        if (run == Chunk) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}
