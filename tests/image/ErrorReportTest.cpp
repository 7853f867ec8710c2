#include "ErrorReport.h"
#include "E_ErrorStr.h"
#include "LongLine.h"
#include "ReportRecorder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

struct TQuoteCase {
    const char* Name;
    std::string Head;
    std::string Line;
    std::string Tail;
    std::string Message;    // the report's text up to its Name line
    std::size_t NoteLength; // 0: nothing shortened
};

// A quoted line is shortened as the report is composed; the exception holds the report's text, and the
// note of the length stands where the report says.
TEST(ErrorReport, QuotedLineIsShortenedWhereTheReportIsComposed) {
    const std::string record(700, 'A');
    const TQuoteCase cases[] = {
        {"short quote", "head '", "ABC", "'!", "head 'ABC'!", 0},
        {"600 characters in all", "head '", std::string(592, 'A'), "'!",
         "head '" + std::string(592, 'A') + "'!", 0},
        {"quoted record", "head '", record, "'!", "head '" + std::string(80, 'A') + "\x85'! (700 characters)",
         700},
        {"record on a line of its own", "Hex-Addr lower than Buffer-Start!\nBuffer[0x0000-0x7FFFF]\n", record,
         "",
         "Hex-Addr lower than Buffer-Start!\nBuffer[0x0000-0x7FFFF]\n" + std::string(80, 'A') +
             "\x85 (700 characters)",
         700},
    };
    for (const TQuoteCase& c : cases) {
        TReportRecorder rec;
        try {
            TErrorReport::Raise("Caption",
                                TErrorReport::TQuote{TErrorReport::TFault::Other, c.Head, c.Line, c.Tail},
                                "name", "info", "File.cpp", 7);
            ADD_FAILURE() << c.Name << ": no E_ErrorStr";
        } catch (const E_ErrorStr& error) {
            ASSERT_EQ(rec.Shown.size(), 1u) << c.Name;
            const TErrorReport::TShown& shown = rec.Shown[0];
            EXPECT_EQ(shown.Text, TErrorReport::Compose(c.Message, "name", "info", "File.cpp", 7)) << c.Name;
            EXPECT_EQ(error.GetText(), shown.Text) << c.Name;
            EXPECT_EQ(shown.NoteLength, c.NoteLength) << c.Name;
            if (c.NoteLength != 0) {
                EXPECT_EQ(shown.Text.substr(shown.NoteAt, TLongLine::Note(c.NoteLength).size()),
                          TLongLine::Note(c.NoteLength))
                    << c.Name;
            }
        }
    }
}

// Without a handler a report goes to standard error: caption, then the text.
TEST(ErrorReport, WithoutHandlerTheReportGoesToStandardError) {
    TErrorReport::TShown shown{"Caption", "before 'QUOTED' after\n"};
    testing::internal::CaptureStderr();
    TErrorReport::ShowWith({}, shown);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption\nbefore 'QUOTED' after\n");
}

} // namespace
