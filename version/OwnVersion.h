#pragma once

#include "OwnVersionText.h"
#include "ProjectVersion.h"

#include <array>

// The version items of the window, in TFileInfo's order (CompanyName ... LegalTrademarks):
// compiled in from the project's version, and on Windows also the executable's version resource
// (VersionResource.rc.in), which says the same.
struct TOwnVersion {
    static constexpr std::array<const char*, 10> Items = {
        DISASSEMBLER_PUBLISHER,        DISASSEMBLER_VERSION_DESCRIPTION,
        DISASSEMBLER_VERSION,          DISASSEMBLER_VERSION_NAME,
        OWN_VERSION_COPYRIGHT,         DISASSEMBLER_VERSION_FILE,
        OWN_VERSION_PRODUCT,           DISASSEMBLER_VERSION,
        DISASSEMBLER_VERSION_COMMENTS, "",
    };
};
