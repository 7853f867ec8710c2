#pragma once

#include "ErrorReport.h"

#include <cstddef>
#include <string>
#include <vector>

// Records every standard error report shown while it lives and checks that
// each one carries a caption that the image can give.
class TReportLog {
public:
    TReportLog();

    const std::vector<TErrorReport::TShown>& Shown() const { return Reports; }
    std::size_t Count() const { return Reports.size(); }
    void Clear() { Reports.clear(); }

    // The report's own message: its text up to the Name line that every report appends.
    static std::string Message(const TErrorReport::TShown& shown);
    static bool IsKnownCaption(const std::string& caption);

private:
    void Record(const TErrorReport::TShown& shown);

    std::vector<TErrorReport::TShown> Reports;
    TErrorReport::TScope Scope;
};
