#include "Differ.h"

#include "DiffText.h"
#include "InputLoader.h"
#include "RecordReport.h"
#include "ReportCaption.h"

#include <vector>

TDiffer::TDiffer(const TOptions& options, int outFd, int errFd)
    : Options(options), Frame(options.Encoding, options.Encoding, outFd, errFd), Out(Frame.Out()),
      Err(Frame.Err()), Files(TCompareOptions{options.Dump, options.Listing}) {}

const std::string& TDiffer::Name(TComparison::TSide side) const {
    return side == TComparison::Old ? Options.File : Options.NewFile;
}

int TDiffer::Run() {
    return Frame.Run([this](const TErrorReport::TShown& shown) { ShowReport(shown); }, [this] { Body(); });
}

void TDiffer::Body() {
    if (!Files.LoadAndBuild(
            [this](TComparison::TSide side, TMemoryStream& stream) { return Load(side, stream); }))
        Frame.End();
    if (Files.Comparable() && Compare())
        Frame.Tell();
}

bool TDiffer::Load(TComparison::TSide side, TMemoryStream& stream) {
    const std::string& name = Name(side);
    std::string reason;
    if (TInputLoader::Load(stream, name, reason))
        return true;
    Frame.SayAbout(TInputLoader::Shown(name), ": " + reason + "\n");
    return false;
}

// Unified hunks are written area by area as they are found; --stat waits for the total.
bool TDiffer::Compare() {
    bool different = false;
    std::vector<TAreaDiff> diffs;
    const TDiffText::TSink sink = [this](std::string_view line) { Out.AppendLine(line); };
    const TDiffText::TSink pathSink = [this](std::string_view line) {
        Out.AppendArgument(line);
        Out.AppendBytes("\n");
    };
    const auto write = [&](TAreaDiff diff) {
        different |= diff.Differs;
        if (diff.OldEnded || diff.NewEnded)
            Frame.End(); // a listing was ended by a read outside the image window
        if (Options.Stat) {
            if (diff.Differs)
                Out.AppendLine(TDiffText::StatLine(diff));
            diff.Hunks.clear();
            diffs.push_back(std::move(diff));
        } else {
            TDiffText::Unified(diff, Options.File, Options.NewFile, sink, pathSink);
        }
    };
    for (int row = 1; row <= TDecodeRun::AreaCount; ++row)
        if (Options.Selected[static_cast<std::size_t>(row - 1)])
            write(Files.Comparison().CompareRow(row));
    for (const TAddressRange& range : Options.Ranges)
        write(Files.Comparison().CompareRange(range));
    if (Options.Stat)
        Out.AppendLine(TDiffText::StatTotal(diffs));
    return different;
}

void TDiffer::ShowReport(const TErrorReport::TShown& shown) {
    const TComparison::TSide side = Files.Comparison().Building();
    Out.Flush();
    TRecordReport::Write(Err, shown);
    if (TReportCaption::IsAboutRecord(shown.Caption))
        TRecordReport::WriteLine(Err, Name(side), Files.RecordLine(side), shown);
    else if (shown.Caption == TReportCaption::Read)
        TRecordReport::WriteNoSectionLine(Err, TInputLoader::Shown(Name(side)));
    else
        TRecordReport::WriteFileLine(Err, Name(side), shown);
    Err.Flush();
}
