/*
 * Loads the file into memory and builds an image from it while listening for error reports, and
 * turns the outcome into a verdict.
 */
#include "BuildCheck.h"

#include "E_ErrorStr.h"
#include "HexFileData.h"
#include "MemoryStream.h"
#include "MemoryWindow.h"
#include "ReportCaption.h"

TBuildCheck::TResult TBuildCheck::Check(const std::string& path, TWhy& why) {
    why = {};
    bool reported = false;
    TMemoryStream stream;
    THexFileData image(MemoryWindow::First, MemoryWindow::Last, 0);
    TErrorReport::TScope scope([&](const TErrorReport::TShown& shown) {
        // Only the first report counts; a later one would replace the caption and line that why
        // already holds.
        if (reported)
            return;
        reported = true;
        why.Report = shown;
        if (TReportCaption::IsAboutRecord(shown.Caption))
            why.Line = image.RecordLine(stream);
    });
    if (!stream.LoadFromFile(path))
        return Unreadable;
    try {
        if (image.Read(stream, MemoryWindow::SectionName) && !reported)
            return image.SectionEnded() ? Builds : Unended;
    } catch (const E_ErrorStr&) {
        return Fails;
    }
    return Fails;
}
