#include "BuildCheck.h"

#include "E_ErrorStr.h"
#include "ErrorReport.h"
#include "HexFileData.h"
#include "MemoryStream.h"
#include "MemoryWindow.h"
#include "ReportCaption.h"

TBuildCheck::TResult TBuildCheck::Check(const std::string& path, std::string& why, std::size_t& line) {
    why.clear();
    line = 0;
    TMemoryStream stream;
    THexFileData image(MemoryWindow::First, MemoryWindow::Last, 0);
    TErrorReport::TScope scope([&](const TErrorReport::TShown& shown) {
        if (!why.empty())
            return;
        why = shown.Text;
        if (TReportCaption::IsAboutRecord(shown.Caption))
            line = stream.LineNumber(image.RecordPos());
    });
    if (!stream.LoadFromFile(path)) {
        why = "Die Datei kann nicht gelesen werden.";
        return Fails;
    }
    try {
        if (image.Read(stream, MemoryWindow::SectionName) && why.empty())
            return image.SectionEnded() ? Builds : Unended;
    } catch (const E_ErrorStr&) {
        return Fails;
    }
    return Fails;
}
