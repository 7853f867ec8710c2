// The checksums over the whole 512 KiB window of the worst-case image, beside
// zlib's crc32 called directly on the same bytes in the same process.

#include "Checksum.h"
#include "ChecksumSpec.h"
#include "ImageExport.h"
#include "MemoryWindow.h"
#include "WorstCaseImage.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

void BM_ZlibCrc32Window(benchmark::State& state) {
    const THexFileData& image = WorstCaseImage();
    // The inner call with a null buffer yields zlib's starting value. DoNotOptimize keeps the
    // compiler from dropping a result that nothing reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(crc32(0, nullptr, 0), image.Data(), image.BufferSize()));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * image.BufferSize());
}
BENCHMARK(BM_ZlibCrc32Window);

// Every preset by its index in the preset table.
void BM_ChecksumWindow(benchmark::State& state) {
    const THexFileData& image = WorstCaseImage();
    // Fetched before the loop, so the lookup is not timed; at() throws for an index past the
    // table.
    const TChecksumSpec& spec = TChecksumSpec::Presets().at(std::size_t(state.range(0)));
    state.SetLabel(spec.Name);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TChecksum::OverRanges(image, {{MemoryWindow::First, MemoryWindow::Last}}, spec));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * image.BufferSize());
}
// Both ends are included: 15 runs, index 0 to 14. A preset added behind these is measured only
// once the upper bound is raised.
BENCHMARK(BM_ChecksumWindow)->DenseRange(0, 14);

// A CRC of parameters no preset has: Boost.CRC's engine of runtime parameters.
void BM_CustomCrcWindow(benchmark::State& state) {
    const THexFileData& image = WorstCaseImage();
    TChecksumSpec spec;
    std::string why;
    // The text is parsed once, ahead of the timed loop, so the times hold the checksum alone.
    TChecksumSpec::Parse("width=24,poly=0x864CFB,init=0xB704CE", spec, why);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TChecksum::OverRanges(image, {{MemoryWindow::First, MemoryWindow::Last}}, spec));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * image.BufferSize());
}
BENCHMARK(BM_CustomCrcWindow);

// Reports time without throughput, as no byte count is set; the text is built anew in each round.
void BM_ExportWindowIntelHex(benchmark::State& state) {
    const THexFileData& image = WorstCaseImage();
    TExportOptions options;
    options.Format = TExportFormat::IntelHex;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TImageExport::Text(image, {{MemoryWindow::First, MemoryWindow::Last}}, options));
}
BENCHMARK(BM_ExportWindowIntelHex);

// Many one-byte ranges with a byte between them, none merging with the next: each format's
// time grows with the number of ranges, linearly (bench/export-ranges.sh runs x19list so).
void BM_ExportManyRanges(benchmark::State& state) {
    const THexFileData& image = WorstCaseImage();
    std::vector<TAddressRange> ranges;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(state.range(1)); ++i)
        ranges.push_back({0x20000 + 2 * i, 0x20000 + 2 * i});
    TExportOptions options;
    options.Format = static_cast<TExportFormat>(state.range(0));
    state.SetLabel(options.Format == TExportFormat::IntelHex  ? "ihex"
                   : options.Format == TExportFormat::SRecord ? "srec"
                   : options.Format == TExportFormat::CArray  ? "carray"
                                                              : "bin");
    for (auto _ : state)
        benchmark::DoNotOptimize(TImageExport::Text(image, ranges, options));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(1));
}
BENCHMARK(BM_ExportManyRanges)
    ->ArgsProduct({{int(TExportFormat::IntelHex), int(TExportFormat::SRecord), int(TExportFormat::CArray),
                    int(TExportFormat::Binary)},
                   {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
