#pragma once

#include "AreaDiff.h"
#include "CompareOptions.h"
#include "Comparison.h"
#include "ErrorReport.h"
#include "InputCheck.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class TComparedFiles;

// A whole comparison of two files at once, for a front end that shows the
// result after it is complete (the compare window runs it off its thread):
// load both files and build both images (TComparedFiles), compare every area
// of the table.
// Reports are recorded with the file they concern instead of being shown.
//
//   TCompareRun::TResult result = TCompareRun::Run(oldPath, newPath, options);
class TCompareRun {
public:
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
        bool Compared = false;        // both images were built (perhaps partly) and compared

        // A file unreadable, a section missing, a bad record, a listing ended.
        bool Trouble() const;
        bool Differs() const;
    };

    static TResult Run(const std::string& oldPath, const std::string& newPath,
                       const TCompareOptions& options);
    // A report shown while files builds, with its side and the line of a record it is about.
    static TReport Recorded(const TComparedFiles& files, const TErrorReport::TShown& shown);
};
