#pragma once

#include "Ausgabe.h"
#include "CommandLine.h"
#include "DecodeRun.h"
#include "ErrorReport.h"
#include "HexFileData.h"
#include "Memo.h"
#include "MemoryStream.h"
#include "MemoryWindow.h"
#include "RunFrame.h"
#include "User.h"

#include <cstddef>
#include <string>
#include <vector>

// x19list as git's textconv command: the listing of every area as --all writes it, each report
// once as "# " note lines above it, and for a file without the section a note and the file's
// own lines. git takes any status but 0 as fatal, so once FILE has been read the status is 0.
//
//   TTextconv textconv(options, 1, 2);
//   return textconv.Run();
class TTextconv {
public:
    TTextconv(const TOptions& options, int outFd, int errFd);

    int Run();

private:
    struct TNote {
        TErrorReport::TShown Shown;
        std::size_t Line; // the bad record's line, 0 for a report about no record
    };

    void Body();
    void Take(const TErrorReport::TShown& shown, std::size_t line);
    void WriteNotes();
    void WriteOwnLines(const TMemoryStream& stream);
    void WriteNote(std::string_view text);

    const TOptions& Options;
    TRunFrame Frame; // ended: FILE could not be read, or standard output not written
    TOutputBuffer& Out;
    THexFileData FileData{MemoryWindow::First, MemoryWindow::Last, 0};
    TMemo Memo;
    TAusgabe Ausgabe{&Memo};
    TUser User{&Ausgabe};
    TDecodeRun Decoding{FileData, User, Memo};
    std::string Listing; // the listing's lines, written after the notes
    std::vector<TNote> Notes;
    bool NoSection = false;
    bool ListingEnded = false; // a report ended the listing part way
};
