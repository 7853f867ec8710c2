/*
 * Formats an error report into the given buffer, either in full or as one line that names the
 * file. The one-line forms pass the file through AppendArgument, so a path is shown the way other
 * arguments are. Flushing at the end is left to the caller.
 */
#include "RecordReport.h"

#include "MemoryWindow.h"

#include <string>
#include <string_view>

void TRecordReport::Write(TOutputBuffer& err, const TErrorReport::TShown& shown) {
    err.AppendLine(shown.Caption);
    err.AppendText(shown.Text);
}

void TRecordReport::WriteLine(TOutputBuffer& err, const std::string& file, std::size_t line,
                              const TErrorReport::TShown& shown) {
    WriteFileLine(err, file + ":" + std::to_string(line), shown);
}

void TRecordReport::WriteFileLine(TOutputBuffer& err, const std::string& file,
                                  const TErrorReport::TShown& shown) {
    err.AppendBytes("x19list: ");
    err.AppendArgument(file);
    err.AppendBytes(": ");
    WriteFirstLine(err, shown);
    err.AppendBytes("\n");
}

void TRecordReport::WriteNoSectionLine(TOutputBuffer& err, const std::string& file) {
    err.AppendBytes("x19list: ");
    err.AppendArgument(file);
    err.AppendBytes(std::string(": no section <") + MemoryWindow::SectionName + ">\n");
}

void TRecordReport::WriteFirstLine(TOutputBuffer& err, const TErrorReport::TShown& shown) {
    const std::string_view text = shown.Text;
    // Without a line feed, find gives npos and substr takes the whole text. The line feed itself
    // is left out because WriteFileLine adds one.
    err.AppendText(text.substr(0, text.find('\n')));
}
