/*
 * Reads both folders from environment variables.
 */
#include "UserFolders.h"

#include <cstdlib>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives an empty string, since std::string must not be built from null.
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::string TUserFolders::ConfigurationHome() {
    return Environment("XDG_CONFIG_HOME");
}

std::string TUserFolders::Home() {
    return Environment("HOME");
}
