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

void TDecodeRun::ListSelectedArea(const TSelection& selected, bool dump) {
    for (int row = 1; row <= AreaCount; ++row)
        if (selected[static_cast<std::size_t>(row - 1)])
            ListRow(row, dump);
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

// The image is rebuilt from the file before each listing; a failed build has
// been reported already and the area is listed from what was built.
void TDecodeRun::ListRow(int row, bool dump) {
    if (!Stream)
        NewMemoryStream();
    FileData.Read(*Stream, SectionName);
    AreaTable[static_cast<std::size_t>(row - 1)].List(User, FileData, dump);
}
