#include "RecordReport.h"

#include "DecodeRun.h"
#include "ReportCaption.h"

#include <algorithm>

bool TRecordReport::IsAboutRecord(const TErrorReport::TShown& shown) {
    const auto& captions = TReportCaption::AboutRecord;
    return std::find(captions.begin(), captions.end(), shown.Caption) != captions.end();
}

std::size_t TRecordReport::LineNumber(const TMemoryStream* stream, std::size_t pos) {
    return TDecodeRun::LineNumber(stream, pos);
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
