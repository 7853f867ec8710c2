#pragma once

#include <string>

// Where a program keeps its profile when no file is named: beside its
// executable, with the extension ".INI", where the profile there can be
// written (a program unpacked into a folder of its own); otherwise, for a
// program installed into a system folder, in the user's configuration folder:
// CONFIG/NAME/NAME.INI, where NAME is the executable's name without extension.
// CONFIG is $XDG_CONFIG_HOME, by default ~/.config (a relative value does not
// count), on Windows the application-data folder (%APPDATA%). Without any of
// them the place beside the executable is kept. A profile beside the executable
// that can be read but not written (left there by one run as administrator)
// seeds the one in the configuration folder until that one exists.
class TProfileLocation {
public:
    struct TPlace {
        std::string FileName;
        bool InConfigFolder = false; // its folder is made on the first write
        std::string SeedFrom;        // read while FileName does not exist; its contents start FileName
    };

    // The place for the executable at exePath, as the file system and the environment stand now.
    static TPlace ForExecutable(const std::string& exePath);

    // The choice itself: besideExe the profile path beside the executable;
    // besideUsable whether it can be written (or made), besideExists whether
    // it is there; configHome the value of XDG_CONFIG_HOME (on Windows the
    // application-data folder), home that of HOME (empty: not set).
    static TPlace Choose(const std::string& besideExe, bool besideUsable, const std::string& configHome,
                         const std::string& home, bool besideExists = false);

    // Makes the folder of a profile in the configuration folder (and the
    // folders above it) with access for the user alone; false when that failed.
    static bool MakeFolder(const std::string& fileName);
};
