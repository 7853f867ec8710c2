#pragma once

#include "ProjectVersion.h"

// The texts of our executables' version information: read by OwnVersion.h and by
// the Windows version resource (VersionResource.rc.in), so plain macros only.
// The publisher is the project's (DISASSEMBLER_PUBLISHER, from CMakeLists.txt).
#define OWN_VERSION_PRODUCT "Disassembler"
#define OWN_VERSION_COPYRIGHT "\xA9 " DISASSEMBLER_PUBLISHER
// Each executable's own: the window (Disassembler) and x19list.
#define DISASSEMBLER_VERSION_NAME "Disassembler"
#define DISASSEMBLER_VERSION_FILE "Disassembler.exe"
#define DISASSEMBLER_VERSION_DESCRIPTION "Disassembler"
#define DISASSEMBLER_VERSION_COMMENTS "Listings of the KD358 user software"
#define X19LIST_VERSION_NAME "x19list"
#define X19LIST_VERSION_FILE "x19list.exe"
#define X19LIST_VERSION_DESCRIPTION "x19list"
#define X19LIST_VERSION_COMMENTS "Command-line lister of KD358 compiler output files"
