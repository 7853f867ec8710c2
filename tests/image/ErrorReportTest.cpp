#include "ErrorReport.h"
#include "E_ErrorStr.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The exception of a report that quotes an over-long line puts the line back into its text when asked.
TEST(ErrorReport, RaisedLongQuoteWithoutOwnerIsCopiedAndJoinedOnRequest) {
    std::string line(TErrorReport::QuoteCopyLimit + 1, 'A');
    TReportRecorder rec;
    try {
        TErrorReport::Raise("Caption", TErrorReport::TQuote{"head '", line, "'!"}, "name", "info", "File.cpp",
                            7);
    } catch (const E_ErrorStr& error) {
        line.assign(3, 'B'); // the report keeps a copy of its own
        ASSERT_EQ(rec.Shown.size(), 1u);
        const std::string whole = "head '" + std::string(TErrorReport::QuoteCopyLimit + 1, 'A') + "'!";
        EXPECT_EQ(rec.Shown[0].Whole().substr(0, whole.size()), whole);
        EXPECT_EQ(error.GetText(), rec.Shown[0].Whole());
        return;
    }
    FAIL() << "no E_ErrorStr";
}

// Without a handler a report goes to standard error: caption, then the text with its quote in place.
TEST(ErrorReport, WithoutHandlerTheReportGoesToStandardError) {
    const std::string line = "QUOTED";
    TErrorReport::TShown shown{"Caption", "before '' after\n", true, line, 8};
    testing::internal::CaptureStderr();
    TErrorReport::ShowWith({}, shown);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption\nbefore 'QUOTED' after\n");
}

} // namespace
