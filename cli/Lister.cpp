#include "Lister.h"

#include "Ausgabe.h"
#include "DecodeRun.h"
#include "Memo.h"
#include "RecordReport.h"
#include "User.h"

#include <cstring>
#include <exception>

TLister::TLister(const TOptions& options, int outFd, int errFd)
    : Options(options), Encoder(options.Encoding), Out(outFd, Encoder), Err(errFd, Encoder) {}

int TLister::Run() {
    TMemo memo;
    memo.SetLineHandler([this](std::string_view line) { Out.AppendLine(line); });
    TAusgabe ausgabe(&memo);
    TUser user(&ausgabe);
    TDecodeRun run(FileData, user, memo);
    TErrorReport::TScope scope([this](const TErrorReport::TShown& shown) { ShowReport(shown); });

    bool ended = false;
    try {
        if (Options.File == "-")
            run.NewMemoryStream().LoadFromDescriptor(0);
        else
            run.LoadFile(Options.File);
        Stream = run.MemoryStream();
        memo.Clear();
        run.ListSelectedArea(Options.Selected, Options.Dump);
    } catch (const E_ErrorStr&) {
        ended = true;
    } catch (const E_WriteError& e) {
        WriteMessage(std::string("x19list: error writing standard output: ") + e.what() + "\n");
        return Ended;
    } catch (const std::exception& e) {
        WriteMessage(std::string("x19list: ") + e.what() + "\n");
        ended = true;
    }
    if (!Out.Flush()) {
        WriteMessage(std::string("x19list: error writing standard output: ") + std::strerror(Out.Error()) +
                     "\n");
        return Ended;
    }
    return ended ? Ended : AnyReport ? Reported : NoReport;
}

void TLister::ShowReport(const TErrorReport::TShown& shown) {
    AnyReport = true;
    Out.Flush(); // the listing so far comes before the report
    Err.AppendLine(shown.Caption);
    Err.AppendText(shown.Text);
    if (TRecordReport::IsAboutRecord(shown))
        WriteRecordLine(shown.Text);
    Err.Flush();
}

void TLister::WriteRecordLine(const std::string& text) {
    Err.AppendLine(TRecordReport::Line(Options.File, RecordLineNumber(), text));
}

void TLister::WriteMessage(const std::string& text) {
    Err.AppendText(text);
    Err.Flush();
}

std::size_t TLister::RecordLineNumber() const {
    return TRecordReport::LineNumber(Stream, FileData.RecordPos());
}
