#pragma once

#include <string>

// Where the user's own settings go when a program cannot keep them beside itself.
class TUserFolders {
public:
    // The folder for per-user settings (UTF-8 on Windows), or empty when the
    // system names none: $XDG_CONFIG_HOME on POSIX (possibly relative, which the
    // caller refuses), the roaming application-data folder on Windows.
    static std::string ConfigurationHome();
    // The home folder, under which ".config" is the default configuration
    // folder on POSIX; empty on Windows, where the application-data folder
    // always has a place.
    static std::string Home();
};
