#pragma once

#include <QObject>
#include <QString>
#include <QTime>

#include <deque>

class QStatusBar;

// What the status bar said, the latest messages with the time each was shown, for Ansicht > "Meldungen…":
// a message cut in the bar, or gone before it was read, can be read there whole. A message shown again
// right after itself is kept once.
class TMessageHistory : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t Kept = 100;

    struct TEntry {
        QTime Time;
        QString Text;
    };

    TMessageHistory(QStatusBar& status, QObject* parent);

    const std::deque<TEntry>& Entries() const { return Noted; }
    // One line a message, the oldest first: "14:03:27  Neu geladen: 14:03:27".
    QString Text() const;

signals:
    void Added();

private:
    void Note(const QString& message);

    std::deque<TEntry> Noted;
};
