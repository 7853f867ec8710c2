#pragma once

#include <array>
#include <string>

// The string items of a file's version information, read once when the object is made.
//
//   TFileInfo info("0");            // "0": the program's own executable
//   std::string version = info.GetItem(3);
//
// Items 1 to 10 are, in this order, "CompanyName", "FileDescription",
// "FileVersion", "InternalName", "LegalCopyright", "OriginalFilename",
// "ProductName", "ProductVersion", "Comments" and "LegalTrademarks", taken
// from the string table that the first translation entry names, as the system
// reads a file's version resource (Windows; a key beyond the block's first 2048
// bytes is lost). Our own executable gives the items compiled into it from the
// project's version where the system keeps no version resource.
class TFileInfo {
public:
    explicit TFileInfo(const std::string& fileName);

    // Empty for an index outside 1 to 10 and for an item the file does not have.
    std::string GetItem(signed char index) const;
    // True when the version information and its translation entry were found.
    bool ReadVersionInfo();
    // Empty when the file did not exist.
    const std::string& GetFileName() const { return FileName; }

private:
    static constexpr std::size_t cbBlock = 2048;
    static constexpr std::size_t ItemCount = 10;

    std::array<std::string, ItemCount> Items;
    std::string FileName;
    bool Own = false;
};
