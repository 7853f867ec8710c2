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

std::string TRecordReport::Line(const std::string& file, std::size_t line, const std::string& text) {
    return FileLine(file + ":" + std::to_string(line), text);
}

std::string TRecordReport::FileLine(const std::string& file, const std::string& text) {
    std::string out = "x19list: " + file + ": ";
    out.append(text, 0, text.find('\n'));
    return out;
}
