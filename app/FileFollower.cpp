/*
 * Feeds the state of the followed file into Settle and turns its verdicts into signals. The
 * watcher, the poll and the settle timer all lead to Look, which may therefore run at any time and
 * as often as it likes. After Settled the receiver reports back through Built or WaitForEnd.
 */
#include "FileFollower.h"

#include "FileIdentity.h"
#include "InputPath.h"

#include <QDateTime>
#include <QFileInfo>

TFileFollower::TFileFollower(QObject* parent) : QObject(parent) {
    Poll.setInterval(PollMs);
    SettleTimer.setSingleShot(true);
    UnendedTimer.setSingleShot(true);
    UnendedTimer.setInterval(UnendedMs);
    connect(&UnendedTimer, &QTimer::timeout, this, &TFileFollower::StaysUnended);
    connect(&Poll, &QTimer::timeout, this, &TFileFollower::Look);
    connect(&SettleTimer, &QTimer::timeout, this, &TFileFollower::Look);
    connect(&Watcher, &QFileSystemWatcher::fileChanged, this, &TFileFollower::Look);
    connect(&Watcher, &QFileSystemWatcher::directoryChanged, this, &TFileFollower::Look);
}

void TFileFollower::Follow(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Following the same path again keeps its watches and only takes the present state as loaded.
    if (absolute != Path) {
        Stop();
        Path = absolute;
    }
    Settle.Loaded(Current());
    UnendedTimer.stop();
    Watch();
    Poll.start();
}

void TFileFollower::Stop() {
    // With the path empty, a Look that still arrives returns at once.
    Path.clear();
    Poll.stop();
    SettleTimer.stop();
    UnendedTimer.stop();
    if (!Watcher.files().isEmpty())
        Watcher.removePaths(Watcher.files());
    if (!Watcher.directories().isEmpty())
        Watcher.removePaths(Watcher.directories());
}

// A file replaced by rename or made again is a new file: the watch on the old one is gone.
void TFileFollower::Watch() {
    const QFileInfo info(Path);
    if (info.exists() && !Watcher.files().contains(Path))
        Watcher.addPath(Path);
    // The folder is watched too, so that a file deleted and made again is noticed.
    const QString folder = info.absolutePath();
    if (!Watcher.directories().contains(folder))
        Watcher.addPath(folder);
}

void TFileFollower::Look() {
    if (Path.isEmpty())
        return;
    Watch();
    const auto now = TFileSettle::TClock::now();
    switch (Settle.Look(Current(), now)) {
    case TFileSettle::Changing: {
        UnendedTimer.stop();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Settle.SettleTimeLeft(now));
        // The cast cuts off fractions: 120.7 ms left becomes 120, and the extra 1 makes the timer
        // fire after the settle time, not just before it.
        SettleTimer.start(int(left.count()) + 1);
        break;
    }
    case TFileSettle::Settled:
        // Stopped before the signal, so a WaitForEnd called from its handler is not cancelled.
        UnendedTimer.stop();
        emit Settled();
        break;
    case TFileSettle::Gone:
        emit Gone();
        break;
    case TFileSettle::Unchanged:
        break;
    }
}

TFileSettle::TState TFileFollower::Current() const {
    QFileInfo info(Path);
    // Makes the queries below ask the file system instead of using remembered values.
    info.setCaching(false);
    if (!info.exists())
        return {};
    return {true, std::uint64_t(info.size()), info.lastModified().toMSecsSinceEpoch(),
            TFileIdentity::OfPath(TInputPath::Bytes(Path)).FileIndex()};
}
