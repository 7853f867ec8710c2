#include "BuildCheck.h"

#include "FuzzCheck.h"
#include "ReportCaption.h"

#include <cstddef>
#include <cstdint>

namespace {

// A byte that no record wrote keeps the erased value: every byte between the written runs.
FUZZ_NO_COVERAGE void CheckUnwrittenBytes(const THexFileData& image) {
    const std::uint8_t* bytes = image.Data();
    std::uint32_t from = 0; // offset of the first byte after the last run
    const auto checkUpTo = [&](std::uint32_t to) {
        for (std::uint32_t i = from; i < to; ++i)
            FUZZ_CHECK(bytes[i] == 0xFF);
    };
    for (const TAddressRange& run : image.WrittenRanges()) {
        checkUpTo(run.First - image.AddrStart());
        from = run.Last - image.AddrStart() + 1;
    }
    checkUpTo(image.BufferSize());
}

// A failed build stopped on the line of a record (the line reader drops carriage returns).
void CheckFailedLine(const THexFileData& image, const TMemoryStream& stream, const TReportLog& log) {
    std::size_t at = image.RecordPos();
    while (at < stream.Size() && stream.Memory()[at] == '\r')
        ++at;
    FUZZ_CHECK(at < stream.Size());
    const std::uint8_t first = stream.Memory()[at];
    FUZZ_CHECK(first == ':' || first == 'S');
    FUZZ_CHECK(TReportCaption::IsAboutRecord(log.Shown().front().Caption));
}

} // namespace

void BuildCheck::CheckBuild(THexFileData& image, TMemoryStream& stream, const std::string& name,
                            TReportLog& log) {
    log.Clear();
    bool found = false;
    bool result = false;
    try {
        result = image.Read(stream, name);
        found = true;
    } catch (const E_ErrorStr& error) {
        FUZZ_CHECK(log.Count() == 1);
        FUZZ_CHECK(error.GetText() == log.Shown().front().Whole());
        FUZZ_CHECK(TReportLog::Message(log.Shown().front()) ==
                   "THexFileData::Read: <" + name + "> not found!");
    }
    FUZZ_CHECK(found || !name.empty());
    FUZZ_CHECK(log.Count() <= 1);
    if (found) {
        FUZZ_CHECK(result == (log.Count() == 0));
        if (!result)
            CheckFailedLine(image, stream, log);
    }
    FUZZ_CHECK(image.HasData() || image.BufferSize() == 0);
    CheckUnwrittenBytes(image);
}
