/*
 * Asks the shell for the roaming application-data folder and converts its path to UTF-8.
 */
#include "UserFolders.h"

#include "WideText.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

std::string TUserFolders::ConfigurationHome() {
    PWSTR folder = nullptr;
    std::string text;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder)))
        text = TWideText::ToUtf8(folder);
    // The buffer must be freed even after a failure; null is accepted.
    CoTaskMemFree(folder);
    return text;
}

std::string TUserFolders::Home() {
    return {};
}
