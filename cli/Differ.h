#pragma once

#include "CommandLine.h"
#include "ComparedFiles.h"
#include "ErrorReport.h"
#include "OutputBuffer.h"
#include "TextEncoder.h"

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
    static constexpr int Equal = 0;
    static constexpr int Different = 1;
    static constexpr int Trouble = 2;

    TDiffer(const TOptions& options, int outFd, int errFd);

    int Run();

private:
    bool Load(TComparison::TSide side, TMemoryStream& stream);
    bool Compare();
    void ShowReport(const TErrorReport::TShown& shown);
    void WriteMessage(const std::string& text);
    const std::string& Name(TComparison::TSide side) const;

    const TOptions& Options;
    TTextEncoder Encoder;
    TOutputBuffer Out;
    TOutputBuffer Err;
    TComparedFiles Files;
    bool Ended = false; // a listing was ended by a read outside the image window
};
