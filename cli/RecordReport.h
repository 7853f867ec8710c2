#pragma once

#include "ErrorReport.h"
#include "OutputBuffer.h"

#include <string>

// Writes reports of the image to standard error, and names the input line a
// report is about:
//   x19list: FILE:12: checksumme-error ':10...'!
// A record line that a report quotes comes shortened already (TLongLine). Paths are the
// file system's bytes, unconverted.
class TRecordReport {
public:
    // The caption and the text.
    static void Write(TOutputBuffer& err, const TErrorReport::TShown& shown);
    // "x19list: FILE:LINE: " and the first line of the report's text.
    static void WriteLine(TOutputBuffer& err, const std::string& file, std::size_t line,
                          const TErrorReport::TShown& shown);
    // "x19list: FILE: " and the first line of the report's text.
    static void WriteFileLine(TOutputBuffer& err, const std::string& file, const TErrorReport::TShown& shown);
    // "x19list: FILE: no section <UserSoftware>", after the report of a missing section.
    static void WriteNoSectionLine(TOutputBuffer& err, const std::string& file);

private:
    static void WriteFirstLine(TOutputBuffer& err, const TErrorReport::TShown& shown);
};
