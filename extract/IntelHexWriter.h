#pragma once

#include "ExportSelection.h"

#include <string>

// Standard Intel HEX of the selected runs: data records of at most recordBytes
// bytes that never cross a 64 KiB boundary, an extended linear address record
// (type 04) wherever the upper 16 address bits change, and the end record.
class TIntelHexWriter {
public:
    static std::string Write(const TExportSelection& selection, unsigned recordBytes);
};
