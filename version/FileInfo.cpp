/*
 * Fills the ten items from a file's version block when the object is made. The constructor settles
 * the file name, then ReadVersionInfo loads the block, builds the string table's name from the
 * first translation entry and queries each key in it.
 */
#include "FileInfo.h"

#include "FileSystemPath.h"
#include "LittleEndian.h"
#include "OwnExecutable.h"
#include "VersionBlock.h"
#include "VersionLoader.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

// The order is part of the interface: GetItem(i) gives the value of Keys[i - 1].
const std::array<const char*, TFileInfo::ItemCount> TFileInfo::Keys = {
    "CompanyName",      "FileDescription", "FileVersion",    "InternalName", "LegalCopyright",
    "OriginalFilename", "ProductName",     "ProductVersion", "Comments",     "LegalTrademarks"};

TFileInfo::TFileInfo(const std::string& fileName) {
    const std::string name = fileName == "0" ? TOwnExecutable::Path() : fileName;
    std::error_code error;
    const std::filesystem::path path = TFileSystemPath::From(name);
    // Returning here leaves FileName and all items empty.
    if (name.empty() || !std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
        return;
    FileName = name;
    ReadVersionInfo();
}

std::string TFileInfo::GetItem(signed char index) const {
    // Negative indexes are refused before the cast, which would turn them into huge numbers.
    if (index < 1 || static_cast<std::size_t>(index) > ItemCount)
        return {};
    return Items[static_cast<std::size_t>(index) - 1];
}

bool TFileInfo::ReadVersionInfo() {
    const TVersionBlock block(TVersionLoader::Load(FileName, cbBlock));
    std::vector<std::uint8_t> translation;
    if (!block.QueryValue("\\VarFileInfo\\Translation", translation) || translation.size() < 4)
        return false;
    char table[16];
    // Bytes 07 04 E4 04 give 0x0407 and 0x04E4, hence "040704E4".
    std::snprintf(table, sizeof table, "%04X%04X", TLittleEndian::U16(translation, 0),
                  TLittleEndian::U16(translation, 2));
    for (std::size_t i = 0; i < ItemCount; ++i) {
        char path[128];
        std::snprintf(path, sizeof path, "\\StringFileInfo\\%s\\%s", table, Keys[i]);
        // A missing key does not affect the result, which only tells whether the translation was
        // found.
        block.QueryText(path, Items[i]);
    }
    return true;
}
