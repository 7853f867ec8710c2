#include "RecordReport.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> RecordCaptions{
    "THexFileData::HexByte()-Error", "THexFileData::HexWord()-Error", "THexFileData::AuswertungS1()-Error",
    "THexFileData::AuswertungIntelHex()-Error", "THexFileData::MakePatchData()-Error"};

} // namespace

bool TRecordReport::IsAboutRecord(const TErrorReport::TShown& shown) {
    return std::find(RecordCaptions.begin(), RecordCaptions.end(), shown.Caption) != RecordCaptions.end();
}

std::size_t TRecordReport::LineNumber(const TMemoryStream* stream, std::size_t pos) {
    if (stream == nullptr)
        return 0;
    const std::size_t end = std::min(pos, stream->Size());
    const char* bytes = reinterpret_cast<const char*>(stream->Memory());
    return static_cast<std::size_t>(std::count(bytes, bytes + end, '\n')) + 1;
}

std::string TRecordReport::Line(const std::string& file, std::size_t line, const std::string& text) {
    return FileLine(file + ":" + std::to_string(line), text);
}

std::string TRecordReport::FileLine(const std::string& file, const std::string& text) {
    std::string out = "x19list: " + file + ": ";
    out.append(text, 0, text.find('\n'));
    return out;
}
