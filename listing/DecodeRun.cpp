#include "DecodeRun.h"

#include "AreaTable.h"
#include "MemoryWindow.h"
#include "ReportCaption.h"

#include <algorithm>
#include <array>

static_assert(AreaTable.size() == TDecodeRun::AreaCount);

namespace {

constexpr const char* SectionName = MemoryWindow::SectionName;

} // namespace

TDecodeRun::TDecodeRun(THexFileData& fileData, TUser& user, TMemo& memo)
    : FileData(fileData), User(user), Memo(memo) {}

bool TDecodeRun::LoadFile(const std::string& path) {
    return NewMemoryStream().LoadFromFile(path);
}

TMemoryStream& TDecodeRun::NewMemoryStream() {
    Built.reset();
    Stream.reset();
    Stream = std::make_unique<TMemoryStream>();
    return *Stream;
}

// The file does not change within a run: the image is built for the first area or range listed,
// and each following one is listed from the same image after its reports have been shown again.
void TDecodeRun::ListSelectedArea(const TSelection& selected, bool dump) {
    for (int row = 1; row <= AreaCount; ++row) {
        if (!selected[static_cast<std::size_t>(row - 1)])
            continue;
        ReadyImage();
        AreaTable[static_cast<std::size_t>(row - 1)].List(User, FileData, dump);
    }
}

void TDecodeRun::ListRanges(const std::vector<TAddressRange>& ranges) {
    for (const TAddressRange& range : ranges) {
        ReadyImage();
        User.Bereich(FileData, range);
    }
}

void TDecodeRun::ReadyImage() {
    if (!Built) {
        Built = BuildImage();
        return;
    }
    for (const TErrorReport::TShown& shown : *Built)
        TErrorReport::Show(shown);
}

void TDecodeRun::Run(const std::string& path, const TSelection& selected, bool dump) {
    LoadFile(path);
    Memo.Clear();
    ListSelectedArea(selected, dump);
}

// Builds the image from the file and gives the reports the build has shown; a failed build
// has been reported already and the area is listed from what was built.
std::vector<TErrorReport::TShown> TDecodeRun::BuildImage() {
    if (!Stream)
        NewMemoryStream();
    std::vector<TErrorReport::TShown> reports;
    TErrorReport::TScope scope(nullptr);
    TErrorReport::SetHandler([&reports, &scope](const TErrorReport::TShown& shown) {
        reports.push_back(shown);
        TErrorReport::ShowWith(scope.Previous(), shown);
    });
    FileData.Read(*Stream, SectionName);
    return reports;
}

std::size_t TDecodeRun::RecordLine() const {
    return Stream ? FileData.RecordLine(*Stream) : 0;
}

std::pair<std::uint32_t, std::uint32_t> TDecodeRun::ListAround(TAusgabe& ausgabe, std::uint32_t address) {
    const std::uint32_t line = address & ~0xFu;
    const std::uint32_t first =
        std::max<std::uint32_t>(FileData.AddrStart(), line >= 0x80 ? line - 0x80 : 0u);
    const std::uint32_t last = std::min<std::uint32_t>(FileData.AddrEnd(), first + 0xFF);
    if (!Stream)
        NewMemoryStream();
    Memo.Clear();
    FileData.Read(*Stream, SectionName);
    ausgabe.Dump("Speicher " + TAddressRange{first, last}.Text(), FileData, first, last);
    return {first, last};
}
