/*
 * Checks an image build against a reference implementation fed the same stream and name. The
 * reference runs first and its expected reports are copied out of the shared log, which the
 * image's own run then clears and refills. After that the reports, the outcome and finally the
 * image bytes of both sides are compared.
 */
#include "BuildCheck.h"

#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Found stays false when Read throws; Result means something only when Found is true.
struct TOutcome {
    bool Found = false;
    bool Result = false;
    std::vector<TErrorReport::TShown> Reports;
};

TOutcome BuildImage(THexFileData& image, TMemoryStream& stream, const std::string& name, TReportLog& log) {
    TOutcome outcome;
    log.Clear();
    try {
        outcome.Result = image.Read(stream, name);
        outcome.Found = true;
    } catch (const E_ErrorStr& error) {
        // A throwing Read must have shown exactly one report, with the same text as the exception.
        FUZZ_CHECK(log.Count() == 1);
        FUZZ_CHECK(error.GetText() == log.Shown().front().Whole());
    }
    // Taken outside the try block so that both a normal return and a caught error deliver their
    // reports.
    outcome.Reports = log.Shown();
    return outcome;
}

// Parser reports are shown through the seam; the reference names the others.
std::vector<TReferenceBuilder::TExpectedReport> BuildReference(TReferenceBuilder& reference,
                                                               TMemoryStream& stream, const std::string& name,
                                                               TReportLog& log) {
    log.Clear();
    reference.Read(stream, name);
    std::vector<TReferenceBuilder::TExpectedReport> expected;
    for (const TErrorReport::TShown& shown : log.Shown())
        expected.push_back({shown.Caption, TReportLog::Message(shown)});
    // Reports the reference keeps itself never pass through the log, so they are added after the
    // shown ones.
    for (const TReferenceBuilder::TExpectedReport& own : reference.OwnReports())
        expected.push_back(own);
    return expected;
}

void CompareReports(const std::vector<TErrorReport::TShown>& shown,
                    const std::vector<TReferenceBuilder::TExpectedReport>& expected) {
    FUZZ_CHECK(shown.size() <= 1);
    // The sizes are compared before the loop, which indexes expected by the number of shown
    // reports.
    FUZZ_CHECK(shown.size() == expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        FUZZ_CHECK(shown[i].Caption == expected[i].Caption);
        FUZZ_CHECK(TReportLog::Message(shown[i]) == expected[i].Message);
    }
}

void CompareImages(const THexFileData& image, const TReferenceBuilder& reference) {
    const std::vector<std::uint8_t>& bytes = reference.Image();
    // The sizes come first because memcmp reads as many bytes from the image as the reference
    // holds.
    FUZZ_CHECK(bytes.size() == image.BufferSize());
    FUZZ_CHECK(std::memcmp(image.Data(), bytes.data(), bytes.size()) == 0);
}

} // namespace

void BuildCheck::CheckBuild(THexFileData& image, TReferenceBuilder& reference, TMemoryStream& stream,
                            const std::string& name, TReportLog& log) {
    const std::vector<TReferenceBuilder::TExpectedReport> expected =
        BuildReference(reference, stream, name, log);
    const TOutcome outcome = BuildImage(image, stream, name, log);
    CompareReports(outcome.Reports, expected);
    FUZZ_CHECK(outcome.Found == reference.Found());
    // An empty name must not end in the error that leaves Found false.
    FUZZ_CHECK(outcome.Found || !name.empty());
    if (outcome.Found) {
        FUZZ_CHECK(outcome.Result == reference.Result());
        // A build succeeds exactly when it reports nothing; a failed one must also stop at the
        // line position where the reference failed.
        FUZZ_CHECK(outcome.Result == outcome.Reports.empty());
        FUZZ_CHECK(outcome.Result || image.RecordPos() == reference.FailedLinePos());
    }
    // Checked even when Found is false: the image must still hold a buffer equal to the
    // reference's.
    FUZZ_CHECK(image.HasData());
    CompareImages(image, reference);
}
