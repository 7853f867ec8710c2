#pragma once

#include "CommandLine.h"
#include "ErrorReport.h"
#include "HexFileData.h"
#include "OutputBuffer.h"
#include "TextEncoder.h"

#include <string>

// One run of x19list: load the file, list the selected areas to standard
// output, every error report to standard error; gives the exit status.
//
//   TLister lister(options, 1, 2);
//   return lister.Run();
class TLister {
public:
    static constexpr int NoReport = 0;
    static constexpr int Reported = 1;
    static constexpr int Ended = 2;

    TLister(const TOptions& options, int outFd, int errFd);

    int Run();

private:
    void ShowReport(const TErrorReport::TShown& shown);
    void WriteRecordLine(const std::string& text);
    void WriteMessage(const std::string& text);
    std::size_t RecordLineNumber() const;

    const TOptions& Options;
    TTextEncoder Encoder;
    TOutputBuffer Out;
    TOutputBuffer Err;
    THexFileData FileData{0, 0x7FFFF, 0};
    const TMemoryStream* Stream = nullptr;
    bool AnyReport = false;
};
