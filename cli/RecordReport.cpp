#include "RecordReport.h"

#include "DecodeRun.h"

bool TRecordReport::IsAboutRecord(const TErrorReport::TShown& shown) {
    return TDecodeRun::IsRecordReport(shown.Caption);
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
