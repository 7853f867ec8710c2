#pragma once

#include "FileSettle.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches the input file as a compiler rewrites it: in place, by rename over it, by
// deleting and making it again. The watch covers the file and its folder and is renewed
// after each replacement; a slow poll stands in where no watch is delivered (network
// folders). The file is only looked at, never opened.
class TFileFollower : public QObject {
    Q_OBJECT

public:
    static constexpr int SettleMs = 300;
    static constexpr int PollMs = 2000;
    // How long a file whose section has no end yet may stand still before it is taken as it is.
    static constexpr int UnendedMs = 3000;

    explicit TFileFollower(QObject* parent = nullptr);

    // Follows the path; the listing was just built from the file as it is now.
    void Follow(const QString& path);
    void Stop();
    bool Following() const { return !Path.isEmpty(); }
    // After Settled: whether the new text built.
    void Built(bool ok) { Settle.Built(ok); }
    // After Settled: the text has no end yet. StaysUnended follows when the file stands still so long.
    void WaitForEnd() { UnendedTimer.start(); }

signals:
    // The file changed and has stood still for the settle time.
    void Settled();
    // The file has been missing for the settle time (once until it comes back).
    void Gone();
    // The file whose section had no end has not changed for UnendedMs.
    void StaysUnended();

private:
    void Look();
    void Watch();
    TFileSettle::TState Current() const;

    QString Path;
    TFileSettle Settle{std::chrono::milliseconds(SettleMs)};
    QFileSystemWatcher Watcher;
    QTimer Poll;
    QTimer SettleTimer;
    QTimer UnendedTimer;
};
