/*
 * Records the status bar's messages as they change and keeps the latest of them for reading later.
 */
#include "MessageHistory.h"

#include <QStatusBar>
#include <QStringList>

TMessageHistory::TMessageHistory(QStatusBar& status, QObject* parent) : QObject(parent) {
    connect(&status, &QStatusBar::messageChanged, this, &TMessageHistory::Note);
}

void TMessageHistory::Note(const QString& message) {
    // Clearing the bar reports an empty text, which is skipped; so a message shown, cleared and
    // shown again counts as a direct repeat and keeps its first time.
    if (message.isEmpty() || (!Noted.empty() && Noted.back().Text == message))
        return;
    Noted.push_back({QTime::currentTime(), message});
    if (Noted.size() > Kept)
        Noted.pop_front();
    emit Added();
}

QString TMessageHistory::Text() const {
    QStringList lines;
    for (const TEntry& entry : Noted)
        lines << entry.Time.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + entry.Text;
    return lines.join(QChar(u'\n'));
}
