#pragma once

#include "ErrorReport.h"
#include "OutputBuffer.h"

#include <cstddef>
#include <string>
#include <string_view>

// Writes reports of the image to standard error, and names the input line a
// report is about:
//   x19list: FILE:12: checksumme-error ':10...'!
// Everything is written in pieces: an over-long record line that a report
// quotes is never copied. Paths are the file system's bytes, unconverted.
class TRecordReport {
public:
    // A line of a report (a record it quotes) longer than this is shortened to its first
    // ShortenedTo characters, "…" and its length, as the window shows it.
    static constexpr std::size_t LongLine = 600;
    static constexpr std::size_t ShortenedTo = 80;

    // The text of the report, its long lines shortened.
    static std::string Text(const TErrorReport::TShown& shown);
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
    static void AppendLines(std::string& out, std::string_view text);
    static void AppendLine(std::string& out, std::string_view head, std::string_view body,
                           std::string_view tail);
    static void WriteFirstLine(TOutputBuffer& err, const TErrorReport::TShown& shown);
};
