// The whole image build, without the listings: each input is built for section
// "UserSoftware" and from the top of the stream, and each build is checked on its
// own (BuildCheck.h). The window follows the input's size: the main window, or one
// of three small ones at its bottom, its top and a plain 64 KiB block, where the
// bounds checks are met far more often.

#include "FuzzParts.h"

#include "BuildCheck.h"
#include "ReportLog.h"

#include <array>
#include <cstddef>
#include <cstdint>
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

void FuzzBuild(const std::uint8_t* data, std::size_t size) {
    // The image starts blank for every input: a missing section leaves an image as it was.
    const std::size_t w = size % Windows.size();
    THexFileData image(Windows[w].Start, Windows[w].End, 0);
    BuildCheck::TRecordByRecordImage twin(Windows[w].Start, Windows[w].End);
    TMemoryStream stream;
    stream.Assign(std::string_view(reinterpret_cast<const char*>(data), size));
    TReportLog log;
    for (const std::string name : {"UserSoftware", ""})
        BuildCheck::CheckBuild(image, twin, stream, name, log);
}
