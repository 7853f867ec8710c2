/*
 * Turns a usage summary into text, one line at a time and in a fixed order: sections, record
 * count, a notice if the build fell short, written ranges, areas. Nothing is kept between calls.
 * Many lines are views of temporary strings, so the sink must copy what it wants to keep.
 */
#include "SummaryText.h"

#include <cstdio>
#include <string>

namespace {

// snprintf stops at 159 characters plus the zero, so a long section name shortens its line instead
// of overrunning the buffer. The values travel as C varargs: each must fit its conversion exactly.
std::string Printed(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

const char* KindText(TFileLayout::TRecordKind kind) {
    switch (kind) {
    case TFileLayout::TRecordKind::Intel:
        return "Intel HEX";
    case TFileLayout::TRecordKind::S1:
        return "S1";
    case TFileLayout::TRecordKind::None:
        break;
    }
    return "no";
}

void WriteAreas(const TUsageSummary& summary, const TSummaryText::TSink& line) {
    line("Areas:");
    line(" #  AREA                first  last     written  of them FF  unwritten");
    for (std::size_t i = 0; i < summary.Areas.size(); ++i) {
        const TAreaUsage& a = summary.Areas[i];
        // %s needs a zero-terminated string, which this copy supplies.
        const std::string name(a.Name);
        if (a.HasArea())
            line(Printed("%2zu  %-19s %06X %06X %9u %11u %10u", i + 1, name.c_str(), a.Range.First,
                         a.Range.Last, a.Written, a.WrittenFF, a.Unwritten));
        else
            line(Printed("%2zu  %-19s (no area)", i + 1, name.c_str()));
    }
}

} // namespace

void TSummaryText::Write(const TUsageSummary& summary, bool sectionFound, const TSink& line) {
    line("Sections:");
    for (const TFileLayout::TSection& s : summary.Layout.Sections)
        line(Printed("  %-20s line %7zu, %zu lines", ("<" + s.Name + ">").c_str(), s.Line, s.Lines));
    if (summary.Layout.SectionsLeftOut != 0)
        line(Printed("  ... %zu more sections, not listed", summary.Layout.SectionsLeftOut));
    line(Printed("Records of <UserSoftware>: %zu %s data records", summary.Layout.DataRecords,
                 KindText(summary.Layout.Kind)));
    // A missing section takes precedence, so at most one of the two notices appears.
    if (!sectionFound)
        line("Section <UserSoftware> not found: nothing was stored.");
    else if (!summary.Complete)
        line("The build stopped at a bad record: the counts show what was stored before it.");
    line("Written ranges (merged):");
    for (const TAddressRange& r : summary.Written)
        line("  " + r.Text() + Printed(" %9u bytes", r.Size()));
    WriteAreas(summary, line);
}
