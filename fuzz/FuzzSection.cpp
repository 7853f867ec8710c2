// The section lookup and the line reader: ReadLine over the whole input must give
// the lines of a literal byte-by-byte reader, and Read must find the section header
// (for "UserSoftware" and for the first header the input holds) where a plain scan
// of those lines finds it. The image window is 16 bytes, so the build costs nothing.

#include "FuzzParts.h"

#include "FuzzCheck.h"
#include "HexFileData.h"
#include "ReportLog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// One byte at a time, as the line rules say: up to a line feed, carriage returns left out.
bool LiteralReadLine(std::string_view bytes, std::size_t& pos, std::string& line) {
    line.clear();
    if (pos >= bytes.size())
        return false;
    while (pos < bytes.size()) {
        const char c = bytes[pos++];
        if (c == '\n')
            return true;
        if (c != '\r')
            line += c;
    }
    return !line.empty();
}

void CheckLines(THexFileData& image, TMemoryStream& stream, std::string_view bytes) {
    stream.Seek(0);
    std::size_t pos = 0;
    std::string expected;
    std::string got;
    for (;;) {
        const bool more = LiteralReadLine(bytes, pos, expected);
        FUZZ_CHECK(image.ReadLine(stream, got) == more);
        FUZZ_CHECK(got == expected);
        FUZZ_CHECK(stream.Position() == pos);
        if (!more && pos >= bytes.size())
            break;
    }
}

// Where the line after the header begins, or npos when no line is the header.
std::size_t LiteralSectionPos(std::string_view bytes, const std::string& name) {
    std::size_t pos = 0;
    std::string line;
    while (LiteralReadLine(bytes, pos, line))
        if (line == "<" + name + ">")
            return pos;
    return std::string::npos;
}

void CheckSection(THexFileData& image, TMemoryStream& stream, std::string_view bytes, const std::string& name,
                  TReportLog& log) {
    const std::size_t expected = LiteralSectionPos(bytes, name);
    log.Clear();
    try {
        image.Read(stream, name);
        FUZZ_CHECK(expected != std::string::npos);
        FUZZ_CHECK(image.SectionPos() == expected);
        FUZZ_CHECK(log.Count() <= 1);
    } catch (const E_ErrorStr&) {
        FUZZ_CHECK(expected == std::string::npos);
        FUZZ_CHECK(log.Count() == 1);
        FUZZ_CHECK(TReportLog::Message(log.Shown().front()) ==
                   "THexFileData::Read: <" + name + "> not found!");
    }
}

// The name of the input's first line of the form "<name>", if any.
std::string FirstHeaderName(std::string_view bytes) {
    std::size_t pos = 0;
    std::string line;
    while (LiteralReadLine(bytes, pos, line))
        if (line.size() > 2 && line.front() == '<' && line.back() == '>')
            return line.substr(1, line.size() - 2);
    return "UserSoftware";
}

} // namespace

void FuzzSection(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TMemoryStream stream;
    stream.Assign(bytes);
    THexFileData image(0x20000, 0x2000F, 0);
    TReportLog log;
    CheckLines(image, stream, bytes);
    CheckSection(image, stream, bytes, "UserSoftware", log);
    CheckSection(image, stream, bytes, FirstHeaderName(bytes), log);
}
