#pragma once

#include "Ausgabe.h"
#include "CommandLine.h"
#include "DecodeRun.h"
#include "ErrorReport.h"
#include "HexFileData.h"
#include "JsonReport.h"
#include "Memo.h"
#include "MemoryWindow.h"
#include "OutputFile.h"
#include "RunFrame.h"
#include "UsageSummary.h"
#include "User.h"

#include <memory>
#include <string>
#include <string_view>

// One run of x19list: load the file, list the selected areas and ranges (or the usage
// summary, or the JSON document) to standard output, every error report to standard
// error; gives the exit status (TRunFrame: 1 when reports were shown).
//
//   TLister lister(options, 1, 2);
//   return lister.Run();
class TLister {
public:
    TLister(const TOptions& options, int outFd, int errFd);

    int Run();

private:
    void Body();
    bool List(TMemoryStream& stream);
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
    void WriteRefusedInput(const std::string& reason);

    const TOptions& Options;
    TRunFrame Frame; // JSON is UTF-8 already: its bytes go out as they are
    TOutputBuffer& Out;
    TOutputBuffer& Err;
    THexFileData FileData{MemoryWindow::First, MemoryWindow::Last, 0};
    TMemo Memo;
    TAusgabe Ausgabe{&Memo};
    TUser User{&Ausgabe};
    TDecodeRun Decoding{FileData, User, Memo};
    bool FileNamed = false; // a report has named the file (its line, or the missing section)
    std::unique_ptr<TJsonReport> Json;
    TOutputFile Output; // where -o sends an export
};
