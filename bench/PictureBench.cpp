// The whole picture of the worst-case image's Bitmaps1 (64 KiB: 512 K pixels at 1 bpp, more than a
// window shows of it at any zoom) drawn for each packing: the most a frame of the window's picture
// view costs in the core; and the PNG of the whole area, as x19list writes it.

#include "Picture.h"
#include "PicturePng.h"
#include "WorstCaseImage.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const char* const Specs[] = {"bitmap", "lcd128x64", "bpp=4,width=256,bits=lsb", "font8x8,columns=64",
                             "glyph=5x7,layout=pages,bits=lsb,columns=64"};

TPicture Picture(const char* text) {
    TPictureSpec spec;
    std::string why;
    TPictureSpec::Parse(text, spec, why);
    TPicture picture;
    TPicture::Make(spec, {TPicturePart::FromImage(WorstCaseImage(), "Bitmaps1", {0x50000, 0x5FFFF})}, picture,
                   why);
    return picture;
}

void BM_RenderWholeArea(benchmark::State& state) {
    const char* text = Specs[state.range(0)];
    const TPicture picture = Picture(text);
    const TPixelRect screen{0, 0, picture.Width(), picture.Height()};
    std::vector<std::uint8_t> rgb(3 * std::size_t{screen.Width} * screen.Height);
    for (auto _ : state) {
        picture.Render(screen, rgb.data(), 3 * std::size_t{screen.Width});
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetLabel(text);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * screen.Width * screen.Height);
}
BENCHMARK(BM_RenderWholeArea)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_PngOfBitmaps1(benchmark::State& state) {
    const TPicture picture = Picture("bitmap,width=256");
    for (auto _ : state)
        benchmark::DoNotOptimize(TPicturePng::Encode(picture));
}
BENCHMARK(BM_PngOfBitmaps1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
