#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest stretch in which the event loop did not run while it waits for one run of work: a 1 ms
// timer ticks throughout, and the gaps between its ticks are measured.
//
//   TLongestBlock block;
//   block.Wait([&] { window.StartComparison(); }, [&](QEventLoop& loop) { connect ... loop.quit });
class TLongestBlock {
public:
    // Starts the work and runs the event loop until `until` has it quit (or 10 s have passed).
    template <class Work, class Until> void Wait(Work work, Until until) {
        QElapsedTimer clock;
        qint64 last = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            Longest = std::max(Longest, now - last);
            last = now;
        });
        QEventLoop loop;
        const QMetaObject::Connection done = until(loop);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        clock.start();
        tick.start();
        work();
        loop.exec();
        QObject::disconnect(done);
        Longest = std::max(Longest, clock.nsecsElapsed() - last);
    }

    double Milliseconds() const { return double(Longest) / 1e6; }

private:
    qint64 Longest = 0;
};
