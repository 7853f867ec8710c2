// Builds the image from arbitrary bytes, once for section "UserSoftware" and
// once from the top of the stream, checks each build (BuildCheck.h), then runs
// every listing of the area table.

#include "FuzzParts.h"
#include "ListingEnd.h"

#include "AreaTable.h"
#include "Ausgabe.h"
#include "BuildCheck.h"
#include "FuzzCheck.h"
#include "HexFileData.h"
#include "Memo.h"
#include "ReportCaption.h"
#include "ReportLog.h"
#include "User.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t WindowStart = 0x00000;
constexpr std::uint32_t WindowEnd = 0x7FFFF;
// The listings read from here on; the bytes below decide nothing in them.
constexpr std::uint32_t ListedStart = 0x20000;
constexpr std::size_t RememberedImages = 1 << 16;

void ListEveryArea(const THexFileData& image, TReportLog& log) {
    TMemo memo;
    std::size_t lines = 0;
    memo.SetLineHandler([&lines](std::string_view, const TLineInfo&) { ++lines; });
    TAusgabe ausgabe(&memo);
    TUser user(&ausgabe);
    for (const TAreaRow& row : AreaTable) {
        ListArea(row, false, user, image, log);
        if (row.TakesDump())
            ListArea(row, true, user, image, log);
    }
    FUZZ_CHECK(lines > 0);
}

// The listings depend on nothing but the image: an image that has been listed
// lately is not listed again. The table is allocated once, so that the fuzzer's
// leak check sees no allocation left over from an input.
FUZZ_NO_COVERAGE bool IsNewImage(const THexFileData& image) {
    static std::vector<std::size_t> listed(RememberedImages);
    const std::string_view relevant(reinterpret_cast<const char*>(image.Data()) + (ListedStart - WindowStart),
                                    image.BufferSize() - (ListedStart - WindowStart));
    const std::size_t hash = std::hash<std::string_view>{}(relevant) | 1;
    std::size_t& slot = listed[hash % RememberedImages];
    const bool seen = slot == hash;
    slot = hash;
    return !seen;
}

} // namespace

// A listing ends normally without a report, or on a read past the window with exactly that report.
void ListArea(const TAreaRow& row, bool dump, TUser& user, const THexFileData& image, TReportLog& log) {
    log.Clear();
    try {
        row.List(user, image, dump);
        FUZZ_CHECK(log.Count() == 0);
    } catch (const E_ErrorStr& error) {
        FUZZ_CHECK(log.Count() == 1);
        const TErrorReport::TShown& shown = log.Shown().front();
        FUZZ_CHECK(shown.Caption == TReportCaption::GetPointer);
        FUZZ_CHECK(shown.Text.starts_with("* dwAddr > dwAddrEnd *"));
        FUZZ_CHECK(error.GetText() == shown.Text);
    }
}

void FuzzImage(const std::uint8_t* data, std::size_t size) {
    TMemoryStream stream;
    stream.Assign(std::string_view(reinterpret_cast<const char*>(data), size));
    TReportLog log;
    THexFileData image(WindowStart, WindowEnd, 0);
    BuildCheck::TRecordByRecordImage twin(WindowStart, WindowEnd);
    for (const std::string name : {"UserSoftware", ""}) {
        BuildCheck::CheckBuild(image, twin, stream, name, log);
        if (IsNewImage(image))
            ListEveryArea(image, log);
    }
}
