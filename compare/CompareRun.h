#pragma once

#include "AreaDiff.h"
#include "CompareOptions.h"
#include "Comparison.h"
#include "ErrorReport.h"
#include "InputCheck.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TComparedFiles;

// A whole comparison of two inputs at once, for a front end that shows the
// result after it is complete (both windows run it off their thread): load
// both files, or take two texts already read (two loads of the main window's
// file), build both images (TComparedFiles), compare every area of the table
// and count the changed bytes that no area holds.
// Reports are recorded with the input they concern instead of being shown.
//
//   TCompareRun::TResult result = TCompareRun::Run(oldPath, newPath, options);
//   TCompareRun::TResult loads = TCompareRun::Run({"a.x19 (vorher)", before}, {"a.x19", after}, options);
class TCompareRun {
public:
    // One side: the file at Path, or, where Text is given, that text, which Path then names.
    struct TInput {
        std::string Path;
        std::optional<std::string_view> Text;
    };
    struct TReport {
        TComparison::TSide Side;
        TErrorReport::TShown Shown;
        std::size_t Line = 0; // the file's line of the record reported about (from 1); 0: no record's
    };
    struct TResult {
        std::array<std::string, 2> Paths;
        TInputCheck::TProblem Problems[2] = {TInputCheck::None, TInputCheck::None};
        std::vector<TReport> Reports;
        std::vector<TAreaDiff> Areas; // every row of the area table with an area, in order
        std::size_t OutsideBytes = 0; // the changed bytes of the image window that no area holds
        bool Compared = false;        // both images were built (perhaps partly) and compared

        // A file unreadable, a section missing, a bad record, a listing ended.
        bool Trouble() const;
        bool Differs() const;
    };

    static TResult Run(const TInput& oldInput, const TInput& newInput, const TCompareOptions& options);
    static TResult Run(const std::string& oldPath, const std::string& newPath,
                       const TCompareOptions& options) {
        return Run(TInput{oldPath, std::nullopt}, TInput{newPath, std::nullopt}, options);
    }
    // A report shown while files builds, with its side and the line of a record it is about.
    static TReport Recorded(const TComparedFiles& files, const TErrorReport::TShown& shown);
};
