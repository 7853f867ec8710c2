/*
 * Answers for systems without wine: not present, and no path.
 */
#include "WineHost.h"

bool TWineHost::Present() {
    return false;
}

std::string TWineHost::UnixPath(const std::string&) {
    return {};
}
