#pragma once

#include "HexFileData.h"
#include "MemoryStream.h"
#include "MemoryWindow.h"

#include <memory>

// The image of the worst-case file (WORST_CASE_FILE, made by make_worst_case.py), built once a run.
inline const THexFileData& WorstCaseImage() {
    static const std::unique_ptr<THexFileData> image = [] {
        auto built = std::make_unique<THexFileData>(MemoryWindow::First, MemoryWindow::Last, 0);
        TMemoryStream stream;
        stream.LoadFromFile(WORST_CASE_FILE);
        built->Read(stream, MemoryWindow::SectionName);
        return built;
    }();
    return *image;
}
