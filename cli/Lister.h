#pragma once

#include "CommandLine.h"
#include "DecodeRun.h"
#include "ErrorReport.h"
#include "HexFileData.h"
#include "JsonReport.h"
#include "MemoryWindow.h"
#include "OutputBuffer.h"
#include "OutputFile.h"
#include "TextEncoder.h"
#include "UsageSummary.h"

#include <memory>
#include <string>
#include <string_view>

// One run of x19list: load the file, list the selected areas and ranges (or the usage
// summary, or the JSON document) to standard output, every error report to standard
// error; gives the exit status.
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
    bool List(TDecodeRun& run);
    template <typename TStep> bool Guarded(bool& ended, const TStep& step);
    bool ListInfo(TMemoryStream& stream);
    bool ListChecksums(TMemoryStream& stream);
    bool ChecksumsAllowed(bool built);
    std::string IncompleteNote(bool built) const;
    bool ListExport(TMemoryStream& stream);
    bool ListPicture(TMemoryStream& stream);
    bool WriteResult(const std::string& bytes);
    bool OpenOutput();
    bool BinaryResult() const;
    const char* NothingWritten() const;
    bool BinaryToTerminal(bool terminal);
    void WriteOutputFailure();
    void ListJsonTables(TMemoryStream& stream);
    void WriteSummary(const TUsageSummary& summary, bool sectionFound);
    void ShowReport(const TErrorReport::TShown& shown);
    void WriteRefusedInput(const std::string& problem);
    void WriteMessage(const std::string& text);
    std::size_t RecordLineNumber() const;

    const TOptions& Options;
    TTextEncoder Encoder;
    TTextEncoder OutEncoder; // JSON is UTF-8 already: its bytes go out as they are
    TOutputBuffer Out;
    TOutputBuffer Err;
    THexFileData FileData{MemoryWindow::First, MemoryWindow::Last, 0};
    const TMemoryStream* Stream = nullptr;
    bool AnyReport = false;
    bool FileNamed = false; // a report has named the file (its line, or the missing section)
    std::unique_ptr<TJsonReport> Json;
    TOutputFile Output; // where -o sends an export
};
