#include "Lister.h"

#include "Extractor.h"
#include "FileIdentity.h"
#include "InputLoader.h"
#include "MemoryWindow.h"
#include "RecordReport.h"
#include "ReportCaption.h"
#include "StandardStreams.h"
#include "SummaryText.h"

#include "AreaTable.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* SectionName = MemoryWindow::SectionName;

} // namespace

TLister::TLister(const TOptions& options, int outFd, int errFd)
    : Options(options),
      Frame(options.Json ? TEncoding::Cp1252 : options.Encoding, options.Encoding, outFd, errFd),
      Out(Frame.Out()), Err(Frame.Err()) {
    Memo.SetLineHandler([this](std::string_view line, const TLineInfo&) { Out.AppendLine(line); });
    Ausgabe.SetOptions(Options.Listing);
    if (Options.Json)
        Json = std::make_unique<TJsonReport>(Options.File,
                                             [this](std::string_view piece) { Out.AppendBytes(piece); });
}

int TLister::Run() {
    return Frame.Run([this](const TErrorReport::TShown& shown) { ShowReport(shown); }, [this] { Body(); });
}

// An input that cannot be read ends the run before anything is listed or the document begun.
void TLister::Body() {
    if (!Options.OutputPath.empty() && !OpenOutput())
        return Frame.End();
    bool refused = false;
    Frame.Guarded([&] {
        std::string reason;
        if (!TInputLoader::Load(Decoding.NewMemoryStream(), Options.File, reason)) {
            WriteRefusedInput(reason);
            refused = true;
            return;
        }
        Memo.Clear();
        if (!List(*Decoding.MemoryStream()))
            Frame.End();
    });
    if (refused)
        return Frame.End();
    Frame.Guarded([&] {
        Ausgabe.Finish();
        if (Json)
            Json->Finish();
    });
}

// False when the run was ended by an error that leaves no exception behind.
bool TLister::List(TMemoryStream& stream) {
    switch (Options.Mode) {
    case TMode::Info:
        return ListInfo(stream);
    case TMode::Crc:
        return ListChecksums(stream);
    case TMode::Export:
        return ListExport(stream);
    case TMode::Picture:
        return ListPicture(stream);
    case TMode::Json:
        ListJsonTables(stream);
        return true;
    default:
        Decoding.ListSelectedArea(Options.Selected, Options.Dump);
        Decoding.ListRanges(Options.Ranges);
        return true;
    }
}

// False when the section is missing: the summary is still written, with nothing stored.
bool TLister::ListInfo(TMemoryStream& stream) {
    bool built = false;
    bool found = true;
    try {
        built = FileData.Read(stream, SectionName);
    } catch (const E_ErrorStr&) {
        found = false;
    }
    const TUsageSummary summary = TUsageSummary::Make(stream, FileData, built);
    if (Json)
        Json->SetSummary(summary);
    else
        WriteSummary(summary, found);
    if (!Options.WithChecksums || !found)
        return found;
    if (!ChecksumsAllowed(built))
        return false;
    if (Json)
        TExtractor::AddChecksums(Options, FileData, *Json); // "complete" says whether it is
    else
        TExtractor::WriteChecksums(Options, FileData, Out, IncompleteNote(built));
    return true;
}

bool TLister::ListChecksums(TMemoryStream& stream) {
    const bool built = FileData.Read(stream, SectionName);
    if (!ChecksumsAllowed(built))
        return false;
    TExtractor::WriteChecksums(Options, FileData, Out, IncompleteNote(built));
    return true;
}

// No checksum of an incomplete image, unless --incomplete asks for it (and each line says so).
bool TLister::ChecksumsAllowed(bool built) {
    if (built || Options.Incomplete)
        return true;
    std::string text(1, ':');
    text.append(std::to_string(Decoding.RecordLine()))
        .append(": the build stopped at a bad record; no checksum of an incomplete image (--incomplete "
                "gives them)\n");
    Frame.SayAbout(Options.File, text);
    return false;
}

std::string TLister::IncompleteNote(bool built) const {
    return built ? std::string()
                 : "incomplete image: built up to line " + std::to_string(Decoding.RecordLine());
}

// An image that a bad record left incomplete is not exported: nothing is written.
bool TLister::ListExport(TMemoryStream& stream) {
    if (!FileData.Read(stream, SectionName)) {
        Frame.Say("x19list: the build stopped at a bad record; nothing exported\n");
        return false;
    }
    const std::string text = TExtractor::ExportText(Options, FileData);
    return WriteResult(text);
}

// Nor is it drawn.
bool TLister::ListPicture(TMemoryStream& stream) {
    if (!FileData.Read(stream, SectionName)) {
        Frame.Say("x19list: the build stopped at a bad record; no picture drawn\n");
        return false;
    }
    std::string bytes;
    std::string reason;
    if (!TExtractor::PictureBytes(Options, FileData, bytes, reason)) {
        Frame.Say("x19list: --picture: " + reason + "; no picture drawn\n");
        return false;
    }
    return WriteResult(bytes);
}

// To -o OUT (opened before the input was read), or to standard output; binary bytes not to a terminal.
bool TLister::WriteResult(const std::string& bytes) {
    if (Options.OutputPath.empty()) {
        if (BinaryToTerminal(TStandardStreams::IsTerminal(1)))
            return false;
        Out.AppendBytes(bytes);
        return true;
    }
    errno = 0;
    if (!Output.Write(bytes)) {
        WriteOutputFailure();
        return false;
    }
    return true;
}

// What -o names is found before the input is read: the input itself, a terminal for
// binary bytes, or a target that cannot be opened ends the run with nothing read.
// -o goes with --export and --picture alone.
bool TLister::OpenOutput() {
    const TFileIdentity input =
        Options.File == "-" ? TFileIdentity::OfDescriptor(0) : TFileIdentity::OfPath(Options.File);
    errno = 0;
    switch (Output.Open(Options.OutputPath, input)) {
    case TOutputFile::TOpened::Ready:
        return !BinaryToTerminal(Output.IsTerminal());
    case TOutputFile::TOpened::IsInput:
        Frame.SayAbout(Options.OutputPath, std::string(" is the input file; ") + NothingWritten() + "\n");
        return false;
    case TOutputFile::TOpened::Failed:
        break;
    }
    WriteOutputFailure();
    return false;
}

// Whether the result is binary bytes (bin, a PNG), and what a run that writes none of it says.
bool TLister::BinaryResult() const {
    return Options.Mode == TMode::Export ? Options.ExportOptions.Format == TExportFormat::Binary
                                         : !Options.PictureText;
}

const char* TLister::NothingWritten() const {
    return Options.Mode == TMode::Export ? "nothing exported" : "no picture written";
}

bool TLister::BinaryToTerminal(bool terminal) {
    if (!BinaryResult() || !terminal)
        return false;
    Frame.Say("x19list: binary output is not written to a terminal; use -o FILE or a redirection\n");
    return true;
}

void TLister::WriteOutputFailure() {
    const int error = errno;
    Frame.SayAbout(Options.OutputPath, std::string(": cannot be written (") +
                                           (error != 0 ? std::strerror(error) : "the write failed") + "); " +
                                           NothingWritten() + "\n");
}

// Each table from an image built for it, as a listing builds one for each area; "complete" says
// whether every build ran to its end, also when a missing section or a read ends the run.
void TLister::ListJsonTables(TMemoryStream& stream) {
    Json->StartTables();
    bool complete = true;
    try {
        for (const TAreaRow& row : AreaTable) {
            if (!Options.Selected[static_cast<std::size_t>(row.Row - 1)])
                continue;
            // One incomplete build settles the result: true, false, true gives false. The table of
            // that build is still added, with what was stored.
            complete &= FileData.Read(stream, SectionName);
            Json->AddTable(FileData, row);
        }
    } catch (const E_ErrorStr&) {
        // The tables are closed before the exception goes on, since Run still calls Json->Finish
        // after Guarded has caught it.
        Json->EndTables(false);
        throw;
    }
    Json->EndTables(complete);
}

void TLister::WriteSummary(const TUsageSummary& summary, bool sectionFound) {
    Out.AppendBytes(TSummaryText::FileLabel);
    Out.AppendArgument(Options.File);
    Out.AppendBytes("\n");
    TSummaryText::Write(summary, sectionFound, [this](std::string_view line) { Out.AppendLine(line); });
}

// The report as the image gives it, then once a line that names the file: its line, or its lack of
// the section (a report that each area listed shows again names the file only the first time).
void TLister::ShowReport(const TErrorReport::TShown& shown) {
    Frame.Tell();
    Out.Flush(); // the listing so far comes before the report
    TRecordReport::Write(Err, shown);
    const bool aboutRecord = TReportCaption::IsAboutRecord(shown.Caption);
    if (aboutRecord && !FileNamed)
        TRecordReport::WriteLine(Err, Options.File, Decoding.RecordLine(), shown);
    if (shown.Caption == TReportCaption::Read && !FileNamed)
        TRecordReport::WriteNoSectionLine(Err, TInputLoader::Shown(Options.File));
    FileNamed |= aboutRecord || shown.Caption == TReportCaption::Read;
    if (Json)
        Json->AddReport(shown.Caption, shown.Text, aboutRecord ? Decoding.RecordLine() : 0);
    Err.Flush();
}

void TLister::WriteRefusedInput(const std::string& reason) {
    Frame.SayAbout(TInputLoader::Shown(Options.File),
                   ": " + reason +
                       (Options.Mode == TMode::Export ? "; nothing exported\n" : "; nothing listed\n"));
}
