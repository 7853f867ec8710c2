#include "Textconv.h"

#include "InputLoader.h"
#include "RecordReport.h"
#include "ReportCaption.h"

#include <algorithm>

TTextconv::TTextconv(const TOptions& options, int outFd, int errFd)
    : Options(options), Frame(options.Encoding, options.Encoding, outFd, errFd), Out(Frame.Out()) {
    Memo.SetLineHandler([this](std::string_view line, const TLineInfo&) {
        Listing.append(line);
        Listing += '\n';
    });
    Ausgabe.SetOptions(Options.Listing);
}

int TTextconv::Run() {
    return Frame.Run([this](const TErrorReport::TShown& shown) { Take(shown, Decoding.RecordLine()); },
                     [this] { Body(); });
}

void TTextconv::Body() {
    TMemoryStream& stream = Decoding.NewMemoryStream();
    std::string reason;
    if (!TInputLoader::Load(stream, Options.File, reason)) {
        Frame.SayAbout(TInputLoader::Shown(Options.File), ": " + reason + "; nothing listed\n");
        return Frame.End();
    }
    Memo.Clear();
    try {
        Decoding.ListSelectedArea(Options.Selected, Options.Dump);
    } catch (const E_ErrorStr&) {
        ListingEnded = true;
    }
    Ausgabe.Finish();
    if (NoSection) {
        WriteNote("no section <" + std::string(MemoryWindow::SectionName) + ">; the file's own lines follow");
        WriteOwnLines(stream);
    } else {
        WriteNotes();
        Out.AppendText(Listing);
    }
}

// Each area listed shows the build's report again: it is noted once.
void TTextconv::Take(const TErrorReport::TShown& shown, std::size_t line) {
    NoSection |= shown.Caption == TReportCaption::Read;
    for (const TNote& note : Notes)
        if (note.Shown.Caption == shown.Caption && note.Shown.Text == shown.Text)
            return;
    Notes.push_back({shown, TReportCaption::IsAboutRecord(shown.Caption) ? line : 0});
}

// The report as the image gives it, then what it means for the listing below. No file name:
// git gives textconv a temporary file whose name changes from run to run.
void TTextconv::WriteNotes() {
    for (const TNote& note : Notes) {
        std::string text = note.Shown.Caption + "\n" + note.Shown.Text;
        if (text.ends_with('\n'))
            text.pop_back();
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            WriteNote(std::string_view(text).substr(at, end - at));
            at = end + 1;
        }
        if (note.Line != 0)
            WriteNote("line " + std::to_string(note.Line) +
                      " of the file: the build stopped at this record; the areas below show what was "
                      "stored before it");
    }
    if (ListingEnded)
        WriteNote("the listing below ends where this report ended it");
}

// Line by line, without their line ends, so that a diff of them is a diff of the file's lines.
void TTextconv::WriteOwnLines(const TMemoryStream& stream) {
    const std::string_view bytes(reinterpret_cast<const char*>(stream.Memory()), stream.Size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t lf = std::min(bytes.find('\n', at), bytes.size());
        std::string_view line = bytes.substr(at, lf - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        Out.AppendLine(line);
        at = lf + 1;
    }
}

void TTextconv::WriteNote(std::string_view text) {
    Out.AppendLine(text.empty() ? std::string("#") : "# " + std::string(text));
}
