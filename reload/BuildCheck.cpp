#include "BuildCheck.h"

#include "E_ErrorStr.h"
#include "ErrorReport.h"
#include "HexFileData.h"
#include "MemoryStream.h"
#include "MemoryWindow.h"

TBuildCheck::TResult TBuildCheck::Check(const std::string& path, std::string& why) {
    why.clear();
    TErrorReport::TScope scope([&why](const TErrorReport::TShown& shown) {
        if (why.empty())
            why = shown.Text;
    });
    TMemoryStream stream;
    if (!stream.LoadFromFile(path)) {
        why = "Die Datei kann nicht gelesen werden.";
        return Fails;
    }
    THexFileData image(MemoryWindow::First, MemoryWindow::Last, 0);
    try {
        if (!image.Read(stream, MemoryWindow::SectionName) || !why.empty())
            return Fails;
    } catch (const E_ErrorStr&) {
        return Fails;
    }
    return image.SectionEnded() ? Builds : Unended;
}
