#include "Lister.h"

#include "Ausgabe.h"
#include "DecodeRun.h"
#include "Memo.h"
#include "User.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>

namespace {

// Reports about one line of the input file: x19list names that line.
constexpr std::array<std::string_view, 5> RecordCaptions{
    "THexFileData::HexByte()-Error", "THexFileData::HexWord()-Error", "THexFileData::AuswertungS1()-Error",
    "THexFileData::AuswertungIntelHex()-Error", "THexFileData::MakePatchData()-Error"};

} // namespace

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
        if (Stream->TooLarge()) {
            WriteRefusedInput();
            return Ended;
        }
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

// Written in pieces: an over-long record line quoted by the report is never copied.
void TLister::ShowReport(const TErrorReport::TShown& shown) {
    AnyReport = true;
    Out.Flush(); // the listing so far comes before the report
    const std::string_view text = shown.Text;
    Err.AppendLine(shown.Caption);
    Err.AppendText(text.substr(0, shown.QuoteAt));
    Err.AppendText(shown.Quote);
    Err.AppendText(text.substr(shown.QuoteAt));
    if (std::find(RecordCaptions.begin(), RecordCaptions.end(), shown.Caption) != RecordCaptions.end())
        WriteRecordLine(shown);
    Err.Flush();
}

// The path as the file system holds it, then the report's first line as core text.
void TLister::WriteRecordLine(const TErrorReport::TShown& shown) {
    Err.AppendBytes("x19list: ");
    Err.AppendBytes(Options.File);
    Err.AppendBytes(":" + std::to_string(RecordLineNumber()) + ": ");
    const std::string_view text = shown.Text;
    const std::size_t end = text.find('\n');
    if (shown.QuoteAt < end) {
        Err.AppendText(text.substr(0, shown.QuoteAt));
        Err.AppendText(shown.Quote);
        Err.AppendText(text.substr(shown.QuoteAt, end - shown.QuoteAt));
    } else {
        Err.AppendText(text.substr(0, end));
    }
    Err.AppendBytes("\n");
}

void TLister::WriteRefusedInput() {
    Err.AppendBytes("x19list: ");
    Err.AppendBytes(Options.File == "-" ? "standard input" : Options.File);
    WriteMessage(": larger than 1 GiB (" + std::to_string(TMemoryStream::MaxSize) +
                 " bytes), not a compiler output file; nothing listed\n");
}

void TLister::WriteMessage(const std::string& text) {
    Err.AppendText(text);
    Err.Flush();
}

std::size_t TLister::RecordLineNumber() const {
    if (Stream == nullptr)
        return 0;
    const std::size_t end = std::min(FileData.RecordPos(), Stream->Size());
    const char* bytes = reinterpret_cast<const char*>(Stream->Memory());
    return static_cast<std::size_t>(std::count(bytes, bytes + end, '\n')) + 1;
}
