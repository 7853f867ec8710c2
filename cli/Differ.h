#pragma once

#include "CommandLine.h"
#include "ComparedFiles.h"
#include "ErrorReport.h"
#include "RunFrame.h"

#include <string>

// One run of x19list --diff: load OLD and NEW, build both images (TComparedFiles), write the
// areas that differ (unified hunks, or --stat lines) to standard output and
// every report to standard error, each report named by its file. Exit status
// as diff's: 0 equal, 1 different, 2 trouble.
//
//   TDiffer differ(options, 1, 2);
//   return differ.Run();
class TDiffer {
public:
    TDiffer(const TOptions& options, int outFd, int errFd);

    int Run();

private:
    void Body();
    bool Load(TComparison::TSide side, TMemoryStream& stream);
    bool Compare();
    void ShowReport(const TErrorReport::TShown& shown);
    const std::string& Name(TComparison::TSide side) const;

    const TOptions& Options;
    TRunFrame Frame; // told: the files differ; ended: trouble
    TOutputBuffer& Out;
    TOutputBuffer& Err;
    TComparedFiles Files;
};
