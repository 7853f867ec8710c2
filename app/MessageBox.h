#pragma once

#include "ErrorReport.h"

#include <QString>

#include <functional>

class QWidget;

// The window's modal error box: critical icon, one OK button, brought to the
// front. Every report of the windows reaches the user through ShowError, the
// image's reports too (the main window turns them into messages), so a recorder
// installed for the lifetime of a scope sees them all instead of the boxes:
//
//   TMessageBox::TScope boxes([&](const TMessageBox::TMessage& m) { shown.push_back(m); });
//   TMessageBox::TScope realBoxes(nullptr);   // the real box again, inside a recording scope
class TMessageBox {
public:
    struct TMessage {
        QString Caption;
        QString Text;
        bool Foreground = true;
    };
    using TRecorder = std::function<void(const TMessage&)>;

    // Installs a recorder (null: the real box) for the lifetime of the scope, then restores the previous one.
    class TScope {
    public:
        explicit TScope(TRecorder recorder);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        TRecorder Outer;
    };

    static void ShowError(QWidget* parent, const TMessage& message);

    // The text as the box shows it, so that the box is laid out at once and fits
    // the screen: a quoted record (or a line) of more than TLongLine::LongLine characters
    // is shortened to its start, "…" and its length in characters, long words
    // may break anywhere, and at most MaxLines lines are shown.
    static QString BoxText(const QString& text);
    static constexpr qsizetype MaxLines = 40;
    // The text of a report of the image, its shortened record line's length in German.
    static QString ReportText(const TErrorReport::TShown& shown);
    // " (1000001 Zeichen)": the length of a shortened line.
    static QString LengthNote(std::size_t length);

private:
    static TRecorder& Recorder();
    static QString ShortLine(const QString& line);
    static QString Breakable(const QString& line);
};
