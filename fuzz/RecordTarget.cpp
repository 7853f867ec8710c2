// The record parsers and the hex digit conversion alone: each input is one line,
// handed to AuswertungIntelHex (with two segment bases) and AuswertungS1, and its first
// positions to HexByte and HexWord. Each answer, output and report must equal
// the literal reference parse of ReferenceRecords (sscanf for every field).

#include "FuzzCheck.h"
#include "HexFileData.h"
#include "ReferenceRecords.h"
#include "ReportLog.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::uint8_t Sentinel = 0xA5;
constexpr std::size_t FieldChecks = 4;

void CheckReport(const TReportLog& log, const TRecordOutcome& expected) {
    FUZZ_CHECK(log.Count() == (expected.Caption.empty() ? 0u : 1u));
    if (log.Count() == 1) {
        FUZZ_CHECK(log.Shown().front().Caption == expected.Caption);
        FUZZ_CHECK(TReportLog::Message(log.Shown().front()) == expected.Message);
    }
}

TRecordOutcome Start(std::uint32_t segmentBase) {
    TRecordOutcome outcome;
    outcome.Addr = 0xDEADBEEF;
    outcome.Count = 0xDEADBEEF;
    outcome.SegmentBase = segmentBase;
    std::memset(outcome.Buffer, Sentinel, sizeof outcome.Buffer);
    return outcome;
}

void CheckOutputs(const TRecordOutcome& got, const TRecordOutcome& expected) {
    FUZZ_CHECK(got.Result == expected.Result);
    FUZZ_CHECK(got.Addr == expected.Addr);
    FUZZ_CHECK(got.Count == expected.Count);
    FUZZ_CHECK(got.SegmentBase == expected.SegmentBase);
    FUZZ_CHECK(std::memcmp(got.Buffer, expected.Buffer, sizeof got.Buffer) == 0);
}

void CheckIntel(THexFileData& parser, const char* line, std::uint32_t segmentBase, TReportLog& log) {
    TRecordOutcome expected = Start(segmentBase);
    TReferenceRecords::Intel(line, expected);
    TRecordOutcome got = Start(segmentBase);
    log.Clear();
    got.Result = parser.AuswertungIntelHex(line, got.SegmentBase, got.Addr, got.Count, got.Buffer);
    CheckOutputs(got, expected);
    CheckReport(log, expected);
}

void CheckS1(THexFileData& parser, const char* line, TReportLog& log) {
    TRecordOutcome expected = Start(0);
    TReferenceRecords::S1(line, expected);
    TRecordOutcome got = Start(0);
    log.Clear();
    got.Result = parser.AuswertungS1(line, got.Addr, got.Count, got.Buffer) ? 1 : 0;
    CheckOutputs(got, expected);
    CheckReport(log, expected);
}

// The inline digit path must give exactly what sscanf gives, and fail exactly where it fails.
template <typename TValue, typename TConvert>
void CheckField(const char* text, TReportLog& log, bool (*reference)(const char*, TValue&),
                TConvert convert) {
    TValue expected = 0;
    const bool converts = reference(text, expected);
    log.Clear();
    try {
        const TValue got = convert(text);
        FUZZ_CHECK(converts);
        FUZZ_CHECK(got == expected);
        FUZZ_CHECK(log.Count() == 0);
    } catch (const E_ErrorStr&) {
        FUZZ_CHECK(!converts);
        FUZZ_CHECK(log.Count() == 1);
        FUZZ_CHECK(TReportLog::Message(log.Shown().front()) == "Convert-Error");
    }
}

// The line as the line reader gives it: up to the first line feed, without carriage returns.
std::string ReadLine(const std::uint8_t* data, std::size_t size) {
    std::string line;
    for (std::size_t i = 0; i < size && data[i] != '\n'; ++i)
        if (data[i] != '\r')
            line += static_cast<char>(data[i]);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = ReadLine(data, size);
    const char* line = text.c_str(); // a NUL inside ends the line, as for the builder
    static THexFileData parser(0, 0, 0);
    TReportLog log;
    CheckIntel(parser, line, 0, log);
    CheckIntel(parser, line, 0xFFFF0, log);
    CheckS1(parser, line, log);
    const std::size_t len = std::strlen(line);
    // The parsers convert every field of the line; the first positions alone once more, directly.
    for (std::size_t at = 0; at < len && at < FieldChecks; ++at) {
        CheckField<std::uint8_t>(line + at, log, TReferenceRecords::Byte,
                                 [](const char* t) { return parser.HexByte(t); });
        CheckField<std::uint16_t>(line + at, log, TReferenceRecords::Word,
                                  [](const char* t) { return parser.HexWord(t); });
    }
    return 0;
}
