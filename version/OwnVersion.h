#pragma once

#include "OwnVersionText.h"
#include "ProjectVersion.h"

#include <array>

// The version items of our own executables, in TFileInfo's order (CompanyName ... LegalTrademarks):
// compiled in from the project's version, and on Windows also the executable's version resource
// (VersionResource.rc.in), which says the same.
struct TOwnVersion {
    static constexpr std::array<const char*, 10> Items = {
        OWN_VERSION_COMPANY,  OWN_VERSION_NAME,    DISASSEMBLER_VERSION, OWN_VERSION_NAME,
        OWN_VERSION_COMPANY,  OWN_VERSION_NAME,    OWN_VERSION_NAME,     DISASSEMBLER_VERSION,
        OWN_VERSION_COMMENTS, OWN_VERSION_COMPANY,
    };
};
