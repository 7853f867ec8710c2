#pragma once

#include "ErrorReport.h"
#include "MemoryStream.h"

#include <cstddef>
#include <string>

// Reports about one line of the input file, which x19list names by its line:
//   x19list: FILE:12: checksumme-error ':10...'!
class TRecordReport {
public:
    static bool IsAboutRecord(const TErrorReport::TShown& shown);
    // The 1-based line of the stream that holds position `pos`; 0 without a stream.
    static std::size_t LineNumber(const TMemoryStream* stream, std::size_t pos);
    // "x19list: FILE:LINE: " and the first line of the report's text.
    static std::string Line(const std::string& file, std::size_t line, const std::string& text);
    // "x19list: FILE: " and the first line of the text.
    static std::string FileLine(const std::string& file, const std::string& text);
};
