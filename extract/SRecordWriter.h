#pragma once

#include "ExportSelection.h"
#include "MemoryWindow.h"

#include <string>

// Motorola S-records of the selected runs: an S0 header, data records of one
// type for the whole file (S1 up to FFFF, S2 up to FFFFFF, S3 beyond, by the
// highest address), an S5 count record and the matching end record (S9/S8/S7).
class TSRecordWriter {
public:
    static std::string Write(const TExportSelection& selection, unsigned recordBytes);
    static constexpr const char* Header = MemoryWindow::SectionName;
};
