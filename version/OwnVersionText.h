#pragma once

// The texts of our executables' version information: read by OwnVersion.h and by
// the Windows version resource (VersionResource.rc.in), so plain macros only.
#define OWN_VERSION_COMPANY "KD358vano"
#define OWN_VERSION_NAME "Disassembler"
#define OWN_VERSION_COMMENTS "Listings of the KD358 user software"
