/*
 * Collects the error reports shown during the object's life, checking each for a known caption,
 * the foreground flag and the Name line.
 */
#include "ReportLog.h"

#include "FuzzCheck.h"
#include "ReportCaption.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view NameLine = "\nTHexFileData::Name: '";

} // namespace

// The callback holds this; Scope is declared after Reports, so it is built last and destroyed
// first.
TReportLog::TReportLog() : Scope([this](const TErrorReport::TShown& shown) { Record(shown); }) {}

void TReportLog::Record(const TErrorReport::TShown& shown) {
    FUZZ_CHECK(IsKnownCaption(shown.Caption));
    FUZZ_CHECK(shown.Foreground);
    FUZZ_CHECK(shown.Text.find(NameLine) != std::string::npos);
    Reports.push_back(shown);
}

std::string TReportLog::Message(const TErrorReport::TShown& shown) {
    return shown.Text.substr(0, shown.Text.find(NameLine));
}

bool TReportLog::IsKnownCaption(const std::string& caption) {
    const auto& captions = TReportCaption::All;
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
}
