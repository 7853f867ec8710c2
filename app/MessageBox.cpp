/*
 * Shows an error either in a modal box or, while a recorder is installed, by handing the message
 * unchanged to that recorder. A scope swaps the recorder in and puts the previous one back at its
 * end. For the real box the text is first cut to a number of lines, then each line is shortened
 * and given places to wrap. Separately, a report's text is converted to Unicode with its length
 * note rewritten.
 */
#include "MessageBox.h"

#include "CodePage.h"
#include "LongLine.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <utility>

// Returned by reference, so that the scopes and ShowError work on the same slot; an empty function
// in it means the real box.
TMessageBox::TRecorder& TMessageBox::Recorder() {
    static TRecorder recorder;
    return recorder;
}

// Each scope holds what it displaced, so nested scopes have to end in reverse order of their
// creation.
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
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("ErrorBox"));
    if (message.Foreground)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The timer fires once exec runs its event loop, when the box is already shown; with the box
    // as context, the call is dropped if the box is gone.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
}

QString TMessageBox::BoxText(const QString& text) {
    QStringList lines = text.split(QChar(u'\n'));
    // Cut before the loop, so that no work goes into lines that are not shown.
    if (lines.size() > MaxLines) {
        lines.resize(MaxLines);
        lines.append(QStringLiteral("…"));
    }
    for (QString& line : lines)
        line = Breakable(ShortLine(line));
    return lines.join(QChar(u'\n'));
}

// A record quoted as '…'! keeps its quotes and the mark behind them (TLongLine).
QString TMessageBox::ShortLine(const QString& line) {
    const qsizetype open = line.indexOf(QChar(u'\''));
    const TLongLine::TCut cut = TLongLine::Of(static_cast<std::size_t>(line.size()),
                                              open < 0 ? std::string::npos : static_cast<std::size_t>(open),
                                              line.endsWith(QStringLiteral("'!")));
    if (!cut.Shortened())
        return line;
    return line.left(static_cast<qsizetype>(cut.Keep)) + QStringLiteral("…") +
           (cut.Quoted ? QStringLiteral("'!") : QString()) + LengthNote(cut.Length);
}

QString TMessageBox::LengthNote(std::size_t length) {
    return QCoreApplication::translate("TMessageBox", " (%1 Zeichen)").arg(TNumberText::Grouped(length));
}

QString TMessageBox::ReportText(const TErrorReport::TShown& shown) {
    if (shown.NoteLength == 0)
        return TCodePage::ToUnicode(shown.Text);
    const std::string_view text = shown.Text;
    // The note's extent is found by building it again from the same length. Both positions count
    // in the unconverted text, so the parts are cut out before ToUnicode.
    const std::size_t noteEnd = shown.NoteAt + TLongLine::Note(shown.NoteLength).size();
    return TCodePage::ToUnicode(text.substr(0, shown.NoteAt)) + LengthNote(shown.NoteLength) +
           TCodePage::ToUnicode(text.substr(noteEnd));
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
        // A word of 40 characters gets a break after its 16th and 32nd; white space starts the
        // count anew.
        if (run == Chunk) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}
