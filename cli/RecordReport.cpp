#include "RecordReport.h"

#include "ReportCaption.h"

#include <algorithm>

bool TRecordReport::IsAboutRecord(const TErrorReport::TShown& shown) {
    const auto& captions = TReportCaption::AboutRecord;
    return std::find(captions.begin(), captions.end(), shown.Caption) != captions.end();
}

std::size_t TRecordReport::LineNumber(const TMemoryStream* stream, std::size_t pos) {
    if (stream == nullptr)
        return 0;
    const std::size_t end = std::min(pos, stream->Size());
    const char* bytes = reinterpret_cast<const char*>(stream->Memory());
    return static_cast<std::size_t>(std::count(bytes, bytes + end, '\n')) + 1;
}

void TRecordReport::Write(TOutputBuffer& err, const TErrorReport::TShown& shown) {
    const std::string_view text = shown.Text;
    err.AppendLine(shown.Caption);
    err.AppendText(text.substr(0, shown.QuoteAt));
    err.AppendText(shown.Quote);
    err.AppendText(text.substr(shown.QuoteAt));
}

void TRecordReport::WriteLine(TOutputBuffer& err, const std::string& file, std::size_t line,
                              const TErrorReport::TShown& shown) {
    WriteFileLine(err, file + ":" + std::to_string(line), shown);
}

void TRecordReport::WriteFileLine(TOutputBuffer& err, const std::string& file,
                                  const TErrorReport::TShown& shown) {
    err.AppendBytes("x19list: ");
    err.AppendBytes(file);
    err.AppendBytes(": ");
    WriteFirstLine(err, shown);
    err.AppendBytes("\n");
}

void TRecordReport::WriteFirstLine(TOutputBuffer& err, const TErrorReport::TShown& shown) {
    const std::string_view text = shown.Text;
    const std::size_t end = text.find('\n');
    if (shown.QuoteAt < end) {
        err.AppendText(text.substr(0, shown.QuoteAt));
        err.AppendText(shown.Quote);
        err.AppendText(text.substr(shown.QuoteAt, end - shown.QuoteAt));
    } else {
        err.AppendText(text.substr(0, end));
    }
}
