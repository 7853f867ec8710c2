/*
 * Shortens runs of lines that differ only in address or entry number to the first line and a
 * counting note. Add writes the first line at once but holds back the latest alike one, because
 * only what follows tells whether the area ends there. Finish must come after the last line, or a
 * held line stays unwritten.
 */
#include "LineSqueeze.h"

#include "DumpLayout.h"
#include "LineFormat.h"

namespace {

constexpr std::size_t AddressDigits = TDumpLayout::AddressDigits;

// "1,234,567"
std::string Grouped(std::uint32_t value) {
    std::string text;
    LineFormat::AppendGrouped(text, value, ',');
    return text;
}

} // namespace

TLineSqueeze::TLineSqueeze(TMemo* memo) : Memo(memo) {}

bool TLineSqueeze::Alike(std::string_view a, const TLineInfo& aInfo, std::string_view b,
                         const TLineInfo& bInfo) {
    if (a.size() != b.size() || !aInfo.Addressed() || !bInfo.Addressed() ||
        aInfo.NumberAt != bInfo.NumberAt || aInfo.NumberEnd != bInfo.NumberEnd)
        return false;
    if (aInfo.NumberAt == 0)
        return a.substr(AddressDigits) == b.substr(AddressDigits);
    // For "020A02 Adresse-0000: 0x0901" the number is at 15 to 19: the 9 characters " Adresse-"
    // are compared, then the text from 19 on.
    const std::size_t label = aInfo.NumberAt - AddressDigits;
    return a.substr(AddressDigits, label) == b.substr(AddressDigits, label) &&
           a.substr(aInfo.NumberEnd) == b.substr(aInfo.NumberEnd);
}

void TLineSqueeze::Write(std::string_view line, const TLineInfo& info) {
    if (Memo != nullptr)
        Memo->Append(line, info);
}

void TLineSqueeze::Add(std::string_view line, const TLineInfo& info) {
    if (Running && Alike(First, FirstInfo, line, info)) {
        if (Holding)
            Collapse();
        // Copied, because TAusgabe::Dump builds each line in the same reused string.
        Held.assign(line);
        HeldInfo = info;
        Holding = true;
        return;
    }
    CloseRun(!info.Addressed());
    Write(line, info);
    if (info.Addressed()) {
        First.assign(line);
        FirstInfo = info;
        Running = true;
    }
}

void TLineSqueeze::Finish() {
    CloseRun(true);
}

// The held line becomes one more of the lines the run's note stands for.
void TLineSqueeze::Collapse() {
    ++Collapsed;
    CollapsedLast = HeldInfo.Address;
}

// At an area's end the held line is written as it is; otherwise it is one more line of the run.
void TLineSqueeze::CloseRun(bool areaEnds) {
    if (Holding && !areaEnds)
        Collapse();
    if (Collapsed > 0) {
        std::string note = "* " + Grouped(Collapsed) + " more alike up to ";
        LineFormat::AppendAddress(note, CollapsedLast);
        TLineInfo info = TLineInfo::Of(TLineInfo::TKind::Note, CollapsedLast, Collapsed);
        info.Note = TLineInfo::TNote::Alike;
        Write(note, info);
    }
    if (Holding && areaEnds)
        Write(Held, HeldInfo);
    Running = false;
    Holding = false;
    Collapsed = 0;
}
