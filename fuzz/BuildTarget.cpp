// The whole image build, without the listings: each input is built for section
// "UserSoftware" and from the top of the stream and compared with the literal
// reference builder on the image bytes and the reports. The window follows the
// input's size: the main window, or one of three small ones at its bottom, its
// top and a plain 64 KiB block, where the bounds checks are met far more often.

#include "BuildCheck.h"
#include "ReferenceBuilder.h"
#include "ReportLog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct TWindow {
    std::uint32_t Start;
    std::uint32_t End;
};

constexpr std::array<TWindow, 4> Windows{
    {{0x00000, 0x7FFFF}, {0x00000, 0x000FF}, {0x7FF00, 0x7FFFF}, {0x20000, 0x2FFFF}}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The references are allocated once, so that the fuzzer's leak check sees nothing left
    // over from an input. Both images start blank for every input: a missing section leaves
    // an image as it was.
    static std::array<std::unique_ptr<TReferenceBuilder>, Windows.size()> references;
    const std::size_t w = size % Windows.size();
    if (!references[w])
        references[w] = std::make_unique<TReferenceBuilder>(Windows[w].Start, Windows[w].End);
    references[w]->Clear();
    THexFileData image(Windows[w].Start, Windows[w].End, 0);
    TMemoryStream stream;
    stream.Assign(std::string_view(reinterpret_cast<const char*>(data), size));
    TReportLog log;
    for (const std::string name : {"UserSoftware", ""})
        BuildCheck::CheckBuild(image, *references[w], stream, name, log);
    return 0;
}
