// How long the compare window keeps its event loop from running while it
// compares two worst-case files that differ in 1 % of their bytes: a 1 ms
// timer ticks on the window's thread from the click until the result is
// shown; the longest gap between two ticks is the longest the window froze.
//
//   QT_QPA_PLATFORM=offscreen build/bench/compare_window_bench
#include "CompareWindow.h"
#include "LongestBlock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrinter>
#include <QTimer>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

void CompareWorstCase(benchmark::State& state) {
    QPrinter printer;
    TCompareWindow window(printer);
    window.SetOldPath(QStringLiteral(WORST_CASE_FILE));
    window.SetNewPath(QStringLiteral(WORST_CASE_CHANGED_FILE));
    window.SetDump(state.range(0) != 0);
    window.show();
    TLongestBlock block;
    for (auto _ : state) {
        block.Wait([&] { window.StartComparison(); },
                   [&](QEventLoop& loop) {
                       return QObject::connect(&window, &TCompareWindow::Finished, &loop, &QEventLoop::quit);
                   });
    }
    state.counters["longest_block_ms"] = block.Milliseconds();
}

} // namespace

BENCHMARK(CompareWorstCase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
