#include "DecodeRun.h"

#include "AreaTable.h"

static_assert(AreaTable.size() == TDecodeRun::AreaCount);

namespace {

constexpr const char* SectionName = "UserSoftware";

} // namespace

TDecodeRun::TDecodeRun(THexFileData& fileData, TUser& user, TMemo& memo)
    : FileData(fileData), User(user), Memo(memo) {}

bool TDecodeRun::LoadFile(const std::string& path) {
    try {
        Stream.reset();
        return NewMemoryStream().LoadFromFile(path);
    } catch (...) {
        return false;
    }
}

TMemoryStream& TDecodeRun::NewMemoryStream() {
    Stream.reset();
    Stream = std::make_unique<TMemoryStream>();
    return *Stream;
}

// The file does not change within a run: the image is built for the first selected row, and
// each following row is listed from the same image after its reports have been shown again.
void TDecodeRun::ListSelectedArea(const TSelection& selected, bool dump) {
    bool built = false;
    std::vector<TErrorReport::TShown> reports;
    for (int row = 1; row <= AreaCount; ++row) {
        if (!selected[static_cast<std::size_t>(row - 1)])
            continue;
        if (!built)
            reports = BuildImage();
        else
            for (const TErrorReport::TShown& shown : reports)
                TErrorReport::Show(shown);
        built = true;
        AreaTable[static_cast<std::size_t>(row - 1)].List(User, FileData, dump);
    }
}

void TDecodeRun::ListRanges(const std::vector<TAddressRange>& ranges) {
    for (const TAddressRange& range : ranges) {
        if (!Stream)
            NewMemoryStream();
        FileData.Read(*Stream, SectionName);
        User.Bereich(FileData, range);
    }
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
