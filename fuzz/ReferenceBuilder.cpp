/*
 * Builds a memory image from the record lines of one section. Read looks for the header line and
 * hands the rest to Build, which passes each line to TakeLine; TakeIntel and TakeS let the parser
 * decode it into dwAddr, dwCount and Record, and Store copies those bytes into the image. A false
 * return ends the build as failed, while stop ends it as a success. Errors found here are
 * collected in Expected through Fail.
 */
#include "ReferenceBuilder.h"

#include "ReportCaption.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view PatchCaption = TReportCaption::MakePatchData;

} // namespace

// Both ends are inclusive, so 0 to 0x7FFFF gives 0x80000 bytes; widening dwEnd first lets a 64-bit
// size_t hold the full 32-bit range.
TReferenceBuilder::TReferenceBuilder(std::uint32_t dwStart, std::uint32_t dwEnd)
    : dwAddrStart(dwStart), dwAddrEnd(dwEnd), Bytes(std::size_t{dwEnd} - dwStart + 1, 0xFF) {}

void TReferenceBuilder::Clear() {
    std::fill(Bytes.begin(), Bytes.end(), std::uint8_t{0xFF});
    Expected.clear();
    SectionFound = false;
    BuildResult = false;
    FailedPos = 0;
}

bool TReferenceBuilder::ReadLine(TMemoryStream& stream, std::string& line) {
    line.clear();
    for (;;) {
        char byte = 0;
        // At the stream's end a last line without a line feed still counts; a blank line before
        // that gives true with an empty text.
        if (stream.Read(&byte, 1) == 0)
            return !line.empty();
        if (byte == '\n')
            return true;
        if (byte != '\r')
            line += byte;
    }
}

bool TReferenceBuilder::Read(TMemoryStream& stream, const std::string& name) {
    Expected.clear();
    stream.Seek(0);
    std::string line;
    const std::string header = "<" + name + ">";
    // An empty name skips the search and builds from the start of the stream.
    while (!name.empty()) {
        if (!ReadLine(stream, line)) {
            Expected.push_back(
                {"THexFileData::Read()-Error", "THexFileData::Read: " + header + " not found!"});
            SectionFound = false;
            return false;
        }
        if (line == header)
            break;
    }
    SectionFound = true;
    // A failed build still returns true here, since the section was found; FailedPos has a meaning
    // for this call only when BuildResult is false.
    BuildResult = Build(stream);
    return true;
}

bool TReferenceBuilder::Build(TMemoryStream& stream) {
    std::fill(Bytes.begin(), Bytes.end(), std::uint8_t{0xFF});
    // A segment record of an earlier build must not shift the addresses of this one.
    dwSegmentBase = 0;
    std::string line;
    bool stop = false;
    while (!stop) {
        // Taken before the line is read, so that a failure gives the line's start.
        LinePos = stream.Position();
        if (!ReadLine(stream, line))
            return true;
        if (!TakeLine(line, stop)) {
            FailedPos = LinePos;
            return false;
        }
    }
    return true;
}

bool TReferenceBuilder::TakeLine(const std::string& line, bool& stop) {
    if (line.empty())
        return true;
    switch (line[0]) {
    case ':':
        return TakeIntel(line, stop);
    case '<':
        stop = true;
        return true;
    case 'S':
        return TakeS(line, stop);
    default:
        return true;
    }
}

bool TReferenceBuilder::TakeIntel(const std::string& line, bool& stop) {
    switch (Parser.AuswertungIntelHex(line.c_str(), dwSegmentBase, dwAddr, dwCount, Record)) {
    case THexFileData::IntelData:
        return Store(true, line);
    case THexFileData::IntelSegment:
        return true;
    case THexFileData::IntelEnd:
        stop = true;
        return true;
    default:
        return false;
    }
}

bool TReferenceBuilder::TakeS(const std::string& line, bool& stop) {
    switch (line.size() > 1 ? line[1] : '\0') {
    case '0':
    case 'X':
        return true;
    case '1':
        // Store runs only for a decoded record, as otherwise dwAddr, dwCount and Record need not
        // belong together.
        return Parser.AuswertungS1(line.c_str(), dwAddr, dwCount, Record) && Store(false, line);
    case '2':
        return Fail("unknown Motorola-S29 not supported '" + line + "'!");
    case '9':
        stop = true;
        return true;
    default:
        return Fail("unknown Motorola-S not supported '" + line + "'!");
    }
}

bool TReferenceBuilder::Store(bool intel, const std::string& line) {
    char window[48];
    std::snprintf(window, sizeof window, "Buffer[0x%04X-0x%04X]\n", static_cast<unsigned>(dwAddrStart),
                  static_cast<unsigned>(dwAddrEnd));
    const std::string kind = intel ? "Hex" : "S1";
    if (dwAddr < dwAddrStart)
        return Fail(kind + "-Addr lower than Buffer-Start!\n" + window + line);
    // Added in 64 bits, since 0xFFFFFFF0 + 0x20 would wrap to 0x10. With end 0x7FFFF, address
    // 0x7FFF0 takes 0x10 bytes but not 0x11.
    if (std::uint64_t{dwAddr} + dwCount > std::uint64_t{dwAddrEnd} + 1)
        return Fail(kind + "-Data bigger than Buffer-Size!\n" + window + line);
    for (std::uint32_t i = 0; i < dwCount; ++i)
        Bytes.at(dwAddr - dwAddrStart + i) = Record[i];
    return true;
}

bool TReferenceBuilder::Fail(const std::string& message) {
    Expected.push_back({std::string(PatchCaption), message});
    return false;
}
