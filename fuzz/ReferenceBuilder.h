#pragma once

#include "HexFileData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A slow, literal image builder for comparison: reads the stream one byte per
// read call, takes every record line through AuswertungIntelHex or
// AuswertungS1 of a parser object and stores into an image of its own. It
// names the report that the image must show for the errors it finds itself.
//
//   TReferenceBuilder reference(0, 0x7FFFF);
//   reference.Read(stream, "UserSoftware");
//   reference.Image()[0x20000 - reference.AddrStart()];
class TReferenceBuilder {
public:
    struct TExpectedReport {
        std::string Caption;
        std::string Message;
    };

    TReferenceBuilder(std::uint32_t dwStart, std::uint32_t dwEnd);

    // Back to the state after construction: every byte 0xFF.
    void Clear();
    // Gives false when the section was not found (the image is left as it was).
    bool Read(TMemoryStream& stream, const std::string& name);

    bool Found() const { return SectionFound; }
    bool Result() const { return BuildResult; }
    // The report of an error found by the builder itself; parser errors are reported by the parser.
    const std::vector<TExpectedReport>& OwnReports() const { return Expected; }
    // Stream position of the line on which the build failed.
    std::size_t FailedLinePos() const { return FailedPos; }
    const std::vector<std::uint8_t>& Image() const { return Bytes; }
    std::uint32_t AddrStart() const { return dwAddrStart; }

private:
    static bool ReadLine(TMemoryStream& stream, std::string& line);
    bool Build(TMemoryStream& stream);
    bool TakeLine(const std::string& line, bool& stop);
    bool TakeIntel(const std::string& line, bool& stop);
    bool TakeS(const std::string& line, bool& stop);
    bool Store(bool intel, const std::string& line);
    bool Fail(const std::string& message);

    THexFileData Parser{0, 0, 0};
    std::uint32_t dwAddrStart;
    std::uint32_t dwAddrEnd;
    std::vector<std::uint8_t> Bytes;
    std::vector<TExpectedReport> Expected;
    bool SectionFound = false;
    bool BuildResult = false;
    std::size_t FailedPos = 0;
    std::size_t LinePos = 0;
    std::uint32_t dwSegmentBase = 0;
    std::uint32_t dwAddr = 0;
    std::uint32_t dwCount = 0;
    std::uint8_t Record[256] = {};
};
