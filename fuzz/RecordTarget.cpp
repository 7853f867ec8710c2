// The record parsers and the hex digit conversion alone: each input is one line,
// handed to AuswertungIntelHex (with two segment bases) and AuswertungS1, and its first
// positions to HexByte and HexWord. A parse either takes the line, with a count that the
// line's length holds and no byte written past it, or fails with exactly one record
// report; a field converts to what the C library's "%02x" / "%04x" gives, or reports.

#include "FuzzCheck.h"
#include "HexFileData.h"
#include "ReportCaption.h"
#include "ReportLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::uint8_t Sentinel = 0xA5;
constexpr std::size_t FieldChecks = 4;

struct TOutputs {
    std::uint32_t Addr = 0xDEADBEEF;
    std::uint32_t Count = 0xDEADBEEF;
    std::uint8_t Buffer[256];
    TOutputs() { std::memset(Buffer, Sentinel, sizeof Buffer); }
};

void CheckFailure(bool failed, const TReportLog& log) {
    FUZZ_CHECK(log.Count() == (failed ? 1u : 0u));
    if (failed)
        FUZZ_CHECK(TReportCaption::IsAboutRecord(log.Shown().front().Caption));
}

// Nothing of the buffer beyond the bytes the record holds is touched.
void CheckBufferTail(const TOutputs& got, std::size_t used) {
    for (std::size_t i = used; i < sizeof got.Buffer; ++i)
        FUZZ_CHECK(got.Buffer[i] == Sentinel);
}

void CheckIntel(THexFileData& parser, const char* line, std::uint32_t segmentBase, TReportLog& log) {
    TOutputs got;
    std::uint32_t base = segmentBase;
    log.Clear();
    const std::uint8_t result = parser.AuswertungIntelHex(line, base, got.Addr, got.Count, got.Buffer);
    FUZZ_CHECK(result <= THexFileData::IntelFailed);
    CheckFailure(result == THexFileData::IntelFailed, log);
    if (result == THexFileData::IntelFailed)
        return;
    FUZZ_CHECK(std::strlen(line) == 2 * std::size_t{got.Count} + 11);
    FUZZ_CHECK(result == THexFileData::IntelSegment || base == segmentBase);
    CheckBufferTail(got, result == THexFileData::IntelData ? got.Count : 0);
}

void CheckS1(THexFileData& parser, const char* line, TReportLog& log) {
    TOutputs got;
    log.Clear();
    const bool taken = parser.AuswertungS1(line, got.Addr, got.Count, got.Buffer);
    CheckFailure(!taken, log);
    if (!taken)
        return;
    FUZZ_CHECK(got.Addr <= 0xFFFF);
    FUZZ_CHECK(std::strlen(line) == 2 * std::size_t{got.Count} + 10);
    CheckBufferTail(got, got.Count);
}

template <typename TValue, typename TConvert>
void CheckField(const char* text, const char* format, TReportLog& log, TConvert convert) {
    unsigned expected = 0;
    const bool converts = std::sscanf(text, format, &expected) == 1;
    log.Clear();
    try {
        const TValue got = convert(text);
        FUZZ_CHECK(converts);
        FUZZ_CHECK(got == static_cast<TValue>(expected));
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
        CheckField<std::uint8_t>(line + at, "%02x", log, [](const char* t) { return parser.HexByte(t); });
        CheckField<std::uint16_t>(line + at, "%04x", log, [](const char* t) { return parser.HexWord(t); });
    }
    return 0;
}
