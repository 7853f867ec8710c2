// The window listing the largest area (the user texts with the dump, 73,730 lines)
// of a file, timed over several Starts, and the process's peak memory. Built for
// Linux and for Windows, so that bench/window-wine-compare.sh holds the Windows
// window under wine against the Linux one on the same machine; it needs no
// benchmark library, which mingw-w64 lacks.
//
//   QT_QPA_PLATFORM=offscreen window_list_bench FILE [ROUNDS]
//
// Prints "start_ms MEDIAN MIN MAX", "first_ms N" (the first Start), "lines N" and "peak_kib N".
#include "Unitmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>

#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace {

long long PeakKib() {
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<long long>(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: window_list_bench FILE [ROUNDS]\n", stderr);
        return 64;
    }
    const int rounds = arguments.size() > 2 ? std::max(1, arguments.at(2).toInt()) : 5;
    QTemporaryDir folder;
    TFormMain form(QDir::toNativeSeparators(folder.filePath(QStringLiteral("bench.INI"))).toStdString());
    form.findChild<QLineEdit*>(QStringLiteral("EditX19"))->setText(arguments.at(1));
    form.findChild<QRadioButton*>(QStringLiteral("RadioButtonTexte41"))->setChecked(true);
    form.findChild<QCheckBox*>(QStringLiteral("CheckBoxDump"))->setChecked(true);
    form.show();
    QApplication::processEvents();

    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        form.ButtonStartClick();
        QApplication::processEvents();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    const double first = times.front();
    std::sort(times.begin(), times.end());
    const auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    std::printf("start_ms %.1f %.1f %.1f\nfirst_ms %.1f\nlines %d\npeak_kib %lld\n", times[times.size() / 2],
                times.front(), times.back(), first, memo->document()->blockCount(), PeakKib());
    return memo->document()->blockCount() > 1 ? 0 : 1;
}
