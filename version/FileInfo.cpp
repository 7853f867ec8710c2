/*
 * Fills ten version items from a file's version resource, converted to Windows-1252. The
 * constructor stores the name only for an existing path that is no folder, then reads at once. If
 * that read fails, only the program's own executable, named "0", falls back to the compiled-in
 * items.
 */
#include "FileInfo.h"

#include "Cp1252.h"
#include "FileSystemPath.h"
#include "OwnExecutable.h"
#include "OwnVersion.h"
#include "VersionResource.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Position decides the index: Keys[2] fills Items[2], which GetItem(3) returns. TOwnVersion::Items
// must keep the same order.
const std::vector<std::string> Keys = {"CompanyName",    "FileDescription",  "FileVersion", "InternalName",
                                       "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion",
                                       "Comments",       "LegalTrademarks"};

} // namespace

TFileInfo::TFileInfo(const std::string& fileName) : Own(fileName == "0") {
    const std::string name = Own ? TOwnExecutable::Path() : fileName;
    std::error_code error;
    const std::filesystem::path path = TFileSystemPath::From(name);
    if (name.empty() || !std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
        return;
    FileName = name;
    ReadVersionInfo();
}

std::string TFileInfo::GetItem(signed char index) const {
    if (index < 1 || static_cast<std::size_t>(index) > ItemCount)
        return {};
    return Items[static_cast<std::size_t>(index) - 1];
}

bool TFileInfo::ReadVersionInfo() {
    std::vector<std::u16string> texts;
    if (TVersionResource::Read(FileName, cbBlock, Keys, texts)) {
        for (std::size_t i = 0; i < ItemCount; ++i)
            Items[i] = TCp1252::FromUtf16(texts[i]);
        return true;
    }
    // Items stay as they were on this path, so after construction they are empty.
    if (!Own)
        return false;
    for (std::size_t i = 0; i < ItemCount; ++i)
        Items[i] = TOwnVersion::Items[i];
    return true;
}
