#include "ReportLog.h"

#include "FuzzCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> KnownCaptions{
    "THexFileData::GetPointer()-Error",   "THexFileData::Read()-Error",
    "THexFileData::HexByte()-Error",      "THexFileData::HexWord()-Error",
    "THexFileData::AuswertungS1()-Error", "THexFileData::AuswertungIntelHex()-Error",
    "THexFileData::MakePatchData()-Error"};

constexpr std::string_view NameLine = "\nTHexFileData::Name: '";

} // namespace

TReportLog::TReportLog() : Scope([this](const TErrorReport::TShown& shown) { Record(shown); }) {}

void TReportLog::Record(const TErrorReport::TShown& shown) {
    FUZZ_CHECK(IsKnownCaption(shown.Caption));
    FUZZ_CHECK(shown.Foreground);
    FUZZ_CHECK(shown.Whole().find(NameLine) != std::string::npos);
    Reports.push_back(shown);
}

std::string TReportLog::Message(const TErrorReport::TShown& shown) {
    return shown.Text.substr(0, shown.Whole().find(NameLine));
}

bool TReportLog::IsKnownCaption(const std::string& caption) {
    return std::find(KnownCaptions.begin(), KnownCaptions.end(), caption) != KnownCaptions.end();
}
