#include "CommandLine.h"

#include "AreaTable.h"
#include "Cp1252.h"
#include "LineFormat.h"
#include "RangeArgument.h"

#include <algorithm>

namespace {

bool ParseRowNumber(std::string_view text, int& row) {
    if (text.empty() || text.size() > 2)
        return false;
    row = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        row = row * 10 + (c - '0');
    }
    return row >= 1 && row <= TDecodeRun::AreaCount;
}

bool ParseEncoding(std::string_view name, TEncoding& encoding) {
    if (TCp1252::EqualNoCase(name, "utf8") || TCp1252::EqualNoCase(name, "utf-8"))
        encoding = TEncoding::Utf8;
    else if (TCp1252::EqualNoCase(name, "cp1252") || TCp1252::EqualNoCase(name, "windows-1252"))
        encoding = TEncoding::Cp1252;
    else
        return false;
    return true;
}

// The options that some modes take and others refuse; --encoding is taken by every mode.
enum TModeOption : unsigned {
    Dump = 1,
    Chars = 2,
    Gaps = 4,
    Squeeze = 8,
    Stat = 16,
    Json = 32,
    Info = 64,
    All = 128,
};

// A new mode adds its row here: how messages name it, its usage form and the options it takes.
struct TModeForm {
    const char* Name;  // how a message names it
    const char* Usage; // its usage form, after "x19list "; a line feed where it wraps
    TMode Mode;
    unsigned Takes; // the TModeOption bits it takes
};

constexpr TModeForm ModeForms[] = {
    {"a listing", "[--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE AREA|RANGE...",
     TMode::Listing, Dump | Chars | Gaps | Squeeze | All},
    {"--info", "--info [--json] [--encoding=...] FILE", TMode::Info, Json | Info},
    {"--json", "--json FILE TABLE [TABLE...]", TMode::Json, Json},
    {"--diff",
     "--diff [--stat] [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...]\nOLD NEW [AREA|RANGE...]",
     TMode::Diff, Dump | Chars | Gaps | Squeeze | Stat},
};

const TModeForm& FormOf(TMode mode) {
    for (const TModeForm& form : ModeForms)
        if (form.Mode == mode)
            return form;
    return ModeForms[0];
}

// --diff before --info before --json; options after "--" are operands.
TMode ModeOf(const std::vector<std::string_view>& args) {
    bool info = false;
    bool json = false;
    for (const std::string_view arg : args) {
        if (arg == "--")
            break;
        if (arg == "--diff")
            return TMode::Diff;
        info |= arg == "--info";
        json |= arg == "--json";
    }
    return info ? TMode::Info : json ? TMode::Json : TMode::Listing;
}

std::string Indented(std::string_view form, std::string_view lineBreak) {
    std::string text;
    for (const char c : form)
        if (c == '\n')
            text += lineBreak;
        else
            text += c;
    return text;
}

void AppendPadded(std::string& text, std::string_view field, std::size_t width) {
    text += field;
    if (field.size() < width)
        text.append(width - field.size(), ' ');
}

} // namespace

bool TCommandLine::SelectArea(std::string_view area, TDecodeRun::TSelection& selected) {
    if (TCp1252::EqualNoCase(area, "all")) {
        selected.fill(true);
        return true;
    }
    int row = 0;
    if (ParseRowNumber(area, row)) {
        selected[static_cast<std::size_t>(row - 1)] = true;
        return true;
    }
    for (const TAreaRow& entry : AreaTable) {
        if (TCp1252::EqualNoCase(area, entry.Name)) {
            selected[static_cast<std::size_t>(entry.Row - 1)] = true;
            return true;
        }
    }
    return false;
}

bool TCommandLine::IsJsonTable(int row) {
    return row == 2 || row == 3 || row == 4 || row == 13 || row == 14 || row == 15;
}

bool TCommandLine::Fail(std::string message) {
    Message = std::move(message);
    return false;
}

bool TCommandLine::TakeOption(std::string_view arg, std::string_view next, bool& usedNext) {
    usedNext = false;
    if (arg == "--help")
        Result.Help = true;
    else if (arg == "--version")
        Result.Version = true;
    else if (arg == "--dump")
        Result.Dump = true;
    else if (arg == "--diff")
        Result.Diff = true;
    else if (arg == "--stat")
        Result.Stat = true;
    else if (arg == "--chars")
        Result.Listing.Chars = true;
    else if (arg == "--gaps")
        Result.Listing.Gaps = true;
    else if (arg == "--squeeze")
        Result.Listing.Squeeze = true;
    else if (arg == "--info")
        Result.Info = true;
    else if (arg == "--all")
        Result.AllAreas = true;
    else if (arg == "--json")
        Result.Json = true;
    else if (arg.starts_with("--encoding=")) {
        if (!ParseEncoding(arg.substr(11), Result.Encoding))
            return Fail("unknown encoding '" + std::string(arg.substr(11)) + "'");
    } else if (arg == "--encoding") {
        if (next.empty() || !ParseEncoding(next, Result.Encoding))
            return Fail("--encoding needs utf8 or cp1252");
        usedNext = true;
    } else
        return Fail("unknown option '" + std::string(arg) + "'");
    return true;
}

bool TCommandLine::Parse(const std::vector<std::string_view>& args) {
    Result = TOptions{};
    Message.clear();
    ModeAsked = ModeOf(args);
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        bool usedNext = false;
        if (!TakeOption(arg, i + 1 < args.size() ? args[i + 1] : std::string_view(), usedNext))
            return false;
        if (Result.Help || Result.Version)
            return true;
        i += usedNext ? 1 : 0;
    }
    if (!CheckOptions())
        return false;
    if (Result.Diff)
        return TakeDiffOperands(operands);
    return TakeOperands(operands);
}

// Every mode refuses the options it does not use, in the same words.
bool TCommandLine::CheckOptions() {
    const struct {
        bool Given;
        unsigned Bit;
        const char* Name;
    } options[] = {
        {Result.Info, Info, "--info"},
        {Result.Json, Json, "--json"},
        {Result.Stat, Stat, "--stat"},
        {Result.Dump, Dump, "--dump"},
        {Result.Listing.Chars, Chars, "--chars"},
        {Result.Listing.Gaps, Gaps, "--gaps"},
        {Result.Listing.Squeeze, Squeeze, "--squeeze"},
        {Result.AllAreas, All, "--all"},
    };
    const TModeForm& form = FormOf(ModeAsked);
    for (const auto& option : options)
        if (option.Given && (form.Takes & option.Bit) == 0)
            return Fail(std::string(form.Name) + " does not take " + option.Name);
    return true;
}

bool TCommandLine::TakeOperands(const std::vector<std::string_view>& operands) {
    if (operands.empty())
        return Fail("missing FILE");
    Result.File = operands[0];
    if (Result.Info) {
        if (operands.size() > 1)
            return Fail("--info takes no AREA ('" + std::string(operands[1]) + "')");
        return true;
    }
    if (Result.AllAreas)
        Result.Selected.fill(true);
    else if (operands.size() < 2)
        return Fail("missing AREA");
    return TakeAreas(operands, 1);
}

bool TCommandLine::TakeDiffOperands(const std::vector<std::string_view>& operands) {
    if (operands.size() < 2)
        return Fail(operands.empty() ? "--diff needs OLD and NEW" : "--diff needs NEW after OLD");
    if (operands[0] == "-" && operands[1] == "-")
        return Fail("--diff takes standard input for one file only");
    Result.File = operands[0];
    Result.NewFile = operands[1];
    if (operands.size() == 2) {
        Result.Selected.fill(true);
        return true;
    }
    return TakeAreas(operands, 2);
}

bool TCommandLine::TakeAreas(const std::vector<std::string_view>& operands, std::size_t first) {
    for (std::size_t i = first; i < operands.size(); ++i)
        if (!TakeArea(operands[i]))
            return false;
    return true;
}

// JSON is written for the usage summary and for the six tables, as values, not as listing lines.
bool TCommandLine::TakeArea(std::string_view area) {
    const bool json = ModeAsked == TMode::Json;
    if (TRangeArgument::LooksLikeRange(area)) {
        if (json)
            return Fail("--json does not list ranges ('" + std::string(area) +
                        "'); use --info --json for the written ranges");
        TAddressRange range;
        std::string reason;
        if (!TRangeArgument::Parse(area, range, reason))
            return Fail("bad range '" + std::string(area) + "': " + reason);
        Result.Ranges.push_back(range);
        return true;
    }
    TDecodeRun::TSelection selected{};
    if (!SelectArea(area, selected))
        return Fail("unknown area '" + std::string(area) + "'");
    for (int row = 1; row <= TDecodeRun::AreaCount; ++row) {
        if (!selected[static_cast<std::size_t>(row - 1)])
            continue;
        if (json && !IsJsonTable(row))
            return Fail(
                "--json lists only --info and the tables AdressTabelle, ObjektTabelle, VerbindungsTabelle, "
                "TexteFormat, TexteAllg, UserTexte ('" +
                std::string(area) + "')");
        Result.Selected[static_cast<std::size_t>(row - 1)] = true;
    }
    return true;
}

// The form of each mode, its wrapped lines indented under the first.
std::string TCommandLine::Usage() {
    std::string text = "usage: x19list [--dump] [--encoding=utf8|cp1252] FILE AREA [AREA...]\n";
    for (const TModeForm& form : ModeForms)
        text += "       x19list " + Indented(form.Usage, "\n                      ") + "\n";
    return text + "       x19list --all [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...]\n"
                  "                      FILE [RANGE...]\n"
                  "       x19list --help | --version\n";
}

std::string TCommandLine::UsageLines() const {
    return "x19list: usage: x19list " + Indented(FormOf(ModeAsked).Usage, "\nx19list:                 ") +
           "\nx19list: x19list --help lists the areas\n";
}

std::string TCommandLine::Help() {
    std::string text = Usage();
    text += "\n"
            "Lists areas of the user software (section <UserSoftware>) of a KD358 compiler\n"
            "output file, line for line as the Disassembler window shows them.\n"
            "\n"
            "  FILE                the compiler output file (.x19), - for standard input;\n"
            "                      a pipe or FIFO given by name (/dev/stdin, <(git show ...))\n"
            "                      is read as standard input is\n"
            "  AREA                a row number, an operation name (any case) or all;\n"
            "                      the areas are listed in the order of the table below\n"
            "  RANGE               START-END (END included) or START+LENGTH, hex with or\n"
            "                      without 0x, inside 00000-7FFFF: a hex dump of those bytes,\n"
            "                      listed after the areas, in the order given\n"
            "                        x19list FILE 20000-2001F 0x3FF00+0x10\n"
            "  --dump              the \"Dump anzeigen\" flag\n"
            "  --chars             dump lines gain their bytes as characters (Windows-1252;\n"
            "                      control characters and unassigned codes as .)\n"
            "                        x19list --chars FILE GeraeteParameter\n"
            "  --gaps              bytes that no record wrote: -- in dumps, and\n"
            "                      \" (unwritten)\" after table entries that cover one\n"
            "                        x19list --gaps FILE AdressTabelle\n"
            "  --squeeze           a run of lines alike but for their address (and entry\n"
            "                      number) as its first line and \"* N more alike up to ADDR\";\n"
            "                      an area's last line is always written\n"
            "                        x19list --squeeze FILE all\n"
            "  --all               every area, as the AREA all does; FILE then needs no AREA,\n"
            "                      so that git can call x19list with the file name alone\n"
            "                      (see the README: git diff of .x19 files)\n"
            "                        x19list --all FILE\n"
            "  --info              the usage summary: sections, records, written ranges\n"
            "                      and how much of each area was written\n"
            "                        x19list --info FILE\n"
            "  --json              one JSON document (UTF-8) for --info or for the tables\n"
            "                      AdressTabelle, ObjektTabelle, VerbindungsTabelle,\n"
            "                      TexteFormat, TexteAllg and UserTexte\n"
            "                        x19list --info --json FILE\n"
            "                        x19list --json FILE AdressTabelle UserTexte\n"
            "  --encoding=utf8     listing and reports as UTF-8 (default); control characters\n"
            "                      of the file are shown as Unicode control pictures\n"
            "                      (U+2400 to U+241F, U+2421 for DEL) and the five unassigned\n"
            "                      codes as U+FFFD, as the window shows them\n"
            "  --encoding=cp1252   listing and reports as the file's Windows-1252 bytes, raw:\n"
            "                      control characters are written unchanged\n"
            "  --diff              compare the listings of OLD and NEW (default: all areas):\n"
            "                      unified hunks of the areas that differ, at the listing's\n"
            "                      addresses; a changed byte counts even where the lines agree;\n"
            "                      --dump, --chars, --gaps and --squeeze shape both listings\n"
            "                        x19list --diff --squeeze OLD NEW all 3FF00+0x100\n"
            "  --stat              with --diff: lines and bytes changed, one line an area\n"
            "  --                  ends the options: every later argument is a file, an area\n"
            "                      or a range, even one that begins with -\n"
            "\n"
            "Input larger than 1 GiB (1073741824 bytes) is refused with exit status 2: a file\n"
            "at once, a pipe or standard input once that much has been read.\n"
            "Exit status: 0 no report, 1 reports shown, 2 run ended by an error, 64 usage error.\n"
            "With --diff: 0 equal, 1 different, 2 trouble (a file unreadable or its build failed).\n"
            "\n"
            " #  AREA                title                               first  last    dump flag\n";
    for (const TAreaRow& row : AreaTable) {
        std::string line;
        if (row.Row < 10)
            line += ' ';
        LineFormat::AppendDec(line, static_cast<std::uint32_t>(row.Row), 1);
        line += "  ";
        AppendPadded(line, row.Name, 20);
        AppendPadded(line, row.Area ? row.Area->Title : "(lists nothing)", 36);
        if (row.Area != nullptr) {
            LineFormat::AppendAddress(line, row.Area->First);
            line += ' ';
            LineFormat::AppendAddress(line, row.Area->Last);
        } else {
            line.append(13, ' ');
        }
        line += row.TakesDump() ? "  taken" : "  -";
        text += line + "\n";
    }
    return text;
}
