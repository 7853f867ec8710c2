#include "BuildCheck.h"

#include "E_ErrorStr.h"
#include "ErrorReport.h"
#include "HexFileData.h"
#include "MemoryStream.h"
#include "MemoryWindow.h"

bool TBuildCheck::Builds(const std::string& path, std::string& why) {
    why.clear();
    TErrorReport::TScope scope([&why](const TErrorReport::TShown& shown) {
        if (why.empty())
            why = shown.Whole();
    });
    TMemoryStream stream;
    if (!stream.LoadFromFile(path)) {
        why = "Die Datei kann nicht gelesen werden.";
        return false;
    }
    THexFileData image(MemoryWindow::First, MemoryWindow::Last, 0);
    try {
        return image.Read(stream, MemoryWindow::SectionName) && why.empty();
    } catch (const E_ErrorStr&) {
        return false;
    }
}
