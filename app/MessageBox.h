#pragma once

#include <QString>

#include <functional>

class QWidget;

// The window's modal error box: critical icon, one OK button, brought to the
// front. Tests install a recorder that takes the box's place.
class TMessageBox {
public:
    struct TMessage {
        QString Caption;
        QString Text;
        bool Foreground = true;
    };
    using TRecorder = std::function<void(const TMessage&)>;

    // Gives the recorder that was installed before.
    static TRecorder SetRecorder(TRecorder recorder);
    static void ShowError(QWidget* parent, const TMessage& message);

    // The text as the box shows it, so that the box is laid out at once and fits
    // the screen: a quoted record (or a line) of more than LongLine characters
    // is shortened to its start, "…" and its length in characters, long words
    // may break anywhere, and at most MaxLines lines are shown.
    static QString BoxText(const QString& text);
    static constexpr qsizetype LongLine = 600;
    static constexpr qsizetype ShortenedTo = 80;
    static constexpr qsizetype MaxLines = 40;

private:
    static TRecorder& Recorder();
    static QString ShortLine(const QString& line);
    static QString Breakable(const QString& line);
};
