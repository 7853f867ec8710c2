/*
 * Reads one stream into two images, the twin taking each line through the record parsers, and
 * aborts the run at the first disagreement. Each read is reduced to an outcome of found, result
 * and reports, which are compared together with the image contents. The image is then checked on
 * its own for its report count, its stopping place and its unwritten bytes. Both reads share one
 * log that is cleared before each, so the order of the builds matters.
 */
#include "BuildCheck.h"

#include "FuzzCheck.h"
#include "ReportCaption.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Found stays false when the read threw for a missing section, and Result is then false too.
// Reports is a copy, because the next build clears the log.
struct TOutcome {
    bool Found = false;
    bool Result = false;
    std::vector<TErrorReport::TShown> Reports;
};

TOutcome Build(THexFileData& image, TMemoryStream& stream, const std::string& name, TReportLog& log) {
    TOutcome outcome;
    log.Clear();
    try {
        outcome.Result = image.Read(stream, name);
        outcome.Found = true;
    } catch (const E_ErrorStr& error) {
        FUZZ_CHECK(log.Count() == 1);
        FUZZ_CHECK(error.GetText() == log.Shown().front().Text);
        FUZZ_CHECK(TReportLog::Message(log.Shown().front()) ==
                   "THexFileData::Read: <" + name + "> not found!");
    }
    outcome.Reports = log.Shown();
    return outcome;
}

// Both ways of taking a line leave the same image and say the same.
void CompareWithTwin(const THexFileData& image, const TOutcome& outcome, const THexFileData& twin,
                     const TOutcome& expected) {
    FUZZ_CHECK(outcome.Found == expected.Found);
    FUZZ_CHECK(outcome.Result == expected.Result);
    FUZZ_CHECK(outcome.Reports.size() == expected.Reports.size());
    for (std::size_t i = 0; i < outcome.Reports.size(); ++i) {
        FUZZ_CHECK(outcome.Reports[i].Caption == expected.Reports[i].Caption);
        FUZZ_CHECK(outcome.Reports[i].Text == expected.Reports[i].Text);
    }
    // The stopping position is compared only when the section was found and the read failed; in
    // the other cases the two may differ.
    FUZZ_CHECK(outcome.Result || !outcome.Found || image.RecordPos() == twin.RecordPos());
    // The length comes from the first image alone, so both must have been made for the same
    // window.
    FUZZ_CHECK(std::memcmp(image.Data(), twin.Data(), image.BufferSize()) == 0);
    FUZZ_CHECK(image.WrittenRanges() == twin.WrittenRanges());
}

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
        // Last is inclusive, hence the + 1. With a window from 0x20000 and a single run 0x20010 to
        // 0x2001F, offsets 0 to 0xF are checked, from becomes 0x20, and the final call checks the
        // rest.
        from = run.Last - image.AddrStart() + 1;
    }
    checkUpTo(image.BufferSize());
}

// A failed build stopped on the line of a record (the line reader drops carriage returns).
void CheckFailedLine(const THexFileData& image, const TMemoryStream& stream, const TReportLog& log) {
    std::size_t at = image.RecordPos();
    // The position may rest on carriage returns ahead of the record's first character; the bound
    // is tested before each byte is read.
    while (at < stream.Size() && stream.Memory()[at] == '\r')
        ++at;
    FUZZ_CHECK(at < stream.Size());
    const std::uint8_t first = stream.Memory()[at];
    FUZZ_CHECK(first == ':' || first == 'S');
    FUZZ_CHECK(TReportCaption::IsAboutRecord(log.Shown().front().Caption));
}

} // namespace

void BuildCheck::CheckBuild(THexFileData& image, TRecordByRecordImage& twin, TMemoryStream& stream,
                            const std::string& name, TReportLog& log) {
    // The twin goes first so that the log still holds the image's own reports when CheckFailedLine
    // reads it.
    const TOutcome expected = Build(twin, stream, name, log);
    const TOutcome outcome = Build(image, stream, name, log);
    CompareWithTwin(image, outcome, twin, expected);
    // An empty name asks for no section, so such a read must never end as not found.
    FUZZ_CHECK(outcome.Found || !name.empty());
    FUZZ_CHECK(outcome.Reports.size() <= 1);
    if (outcome.Found) {
        FUZZ_CHECK(outcome.Result == outcome.Reports.empty());
        if (!outcome.Result)
            CheckFailedLine(image, stream, log);
    }
    FUZZ_CHECK(image.HasData() || image.BufferSize() == 0);
    CheckUnwrittenBytes(image);
}
