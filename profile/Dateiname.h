#pragma once

#include <string>

// The parts of a Windows path: drive, folder, name and extension, split once
// when the object is made.
//
//   TDateiName parts("C:\\Daten\\Projekt\\geraet.x19");
//   parts.GetDir();             // "C:\Daten\Projekt\"
//   parts.GetFileName();        // "geraet.x19"
//   parts.ReplaceExt(".INI");   // "C:\Daten\Projekt\geraet.INI"
//
// Backslash and slash both separate folders; a colon is the drive colon only
// right after the first character. Only the first 260 characters of the path
// count, and every part and result is cut to its buffer (the drive to 2
// characters, folder, name and extension to 255 each, GetDir and GetFileName
// to 255, ReplaceExt to 259).
class TDateiName {
public:
    explicit TDateiName(const std::string& path);

    std::string GetDir() const;
    std::string GetFileName() const;
    std::string ReplaceExt(const std::string& ext) const;

    const char* Drive() const { return szDrive; }
    const char* Dir() const { return szDir; }
    const char* Name() const { return szName; }
    const char* Ext() const { return szExt; }

private:
    void Split(const std::string& path);

    char szDrive[3] = {};
    char szDir[256] = {};
    char szName[256] = {};
    char szExt[256] = {};
    std::string FullName;
};
