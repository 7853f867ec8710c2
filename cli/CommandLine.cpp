#include "CommandLine.h"

#include "AreaTable.h"
#include "Cp1252.h"
#include "HexDigits.h"
#include "LineFormat.h"
#include "RangeArgument.h"

#include <algorithm>
#include <optional>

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

bool ParseFillByte(std::string_view text, std::optional<std::uint8_t>& fill) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.empty() || text.size() > 2)
        return false;
    unsigned value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        value = value << 4 | static_cast<unsigned>(digit);
    }
    fill = static_cast<std::uint8_t>(value);
    return true;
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
    bool taken = false;
    const bool usable = TakeExtractOption(arg, next, usedNext, taken);
    if (taken)
        return usable;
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
    if (Result.Diff)
        return TakeDiffOperands(operands) && CheckDiff();
    if (Result.Stat)
        return Fail("--stat needs --diff");
    return CheckExtract() && TakeOperands(operands) && CheckJson();
}

// --crc, --export and the options of --export; taken is set for each of them.
bool TCommandLine::TakeExtractOption(std::string_view arg, std::string_view next, bool& usedNext,
                                     bool& taken) {
    taken = true;
    std::string reason;
    if (arg == "--crc") {
        Result.Crc = true;
    } else if (arg.starts_with("--crc=")) {
        Result.Crc = true;
        if (!TChecksumSpec::Parse(arg.substr(6), Result.CrcSpec, reason))
            return Fail(
                "--crc: " + reason +
                (arg.find('=', 6) == std::string_view::npos ? " (x19list --help lists the presets)" : ""));
    } else if (arg == "--export") {
        return Fail("--export needs a format: --export=bin, ihex, srec or carray");
    } else if (arg.starts_with("--export=")) {
        Result.Export = true;
        if (!TImageExport::ParseFormat(arg.substr(9), Result.ExportOptions.Format))
            return Fail("unknown export format '" + std::string(arg.substr(9)) +
                        "' (bin, ihex, srec, carray)");
    } else if (arg.starts_with("--fill=")) {
        if (!ParseFillByte(arg.substr(7), Result.ExportOptions.Fill))
            return Fail("--fill needs one byte in hex, 00 to FF ('" + std::string(arg.substr(7)) + "')");
    } else if (arg.starts_with("--record-size=")) {
        const std::string_view size = arg.substr(14);
        if (size != "16" && size != "32")
            return Fail("--record-size takes 16 or 32 ('" + std::string(size) + "')");
        Result.ExportOptions.RecordBytes = size == "16" ? 16 : 32;
        Result.RecordBytesGiven = true;
    } else if (arg == "-o" || arg == "--output") {
        if (next.empty())
            return Fail(std::string(arg) + " needs a file name");
        Result.OutputPath = next;
        usedNext = true;
    } else if (arg.starts_with("--output=")) {
        Result.OutputPath = arg.substr(9);
        if (Result.OutputPath.empty())
            return Fail("--output needs a file name");
    } else {
        taken = false;
    }
    return true;
}

bool TCommandLine::CheckExtract() {
    const bool exportOption =
        Result.ExportOptions.Fill || Result.RecordBytesGiven || !Result.OutputPath.empty();
    if (!Result.Export && exportOption)
        return Fail("--fill, --record-size and -o/--output need --export");
    if (!Result.Crc && !Result.Export)
        return true;
    const char* mode = Result.Export ? "--export" : "--crc";
    if (Result.Crc && Result.Export)
        return Fail("--crc and --export are runs of their own: give one of them");
    if (Result.Dump || Result.Listing.Chars || Result.Listing.Gaps || Result.Listing.Squeeze)
        return Fail(std::string(mode) + " does not take --dump, --chars, --gaps or --squeeze");
    if (Result.Export && (Result.Info || Result.Json))
        return Fail("--export does not take --info or --json");
    if (Result.Crc && Result.Json && !Result.Info)
        return Fail("--crc writes JSON only with --info (--info --json --crc)");
    if (Result.RecordBytesGiven && Result.ExportOptions.Format != TExportFormat::IntelHex &&
        Result.ExportOptions.Format != TExportFormat::SRecord)
        return Fail("--record-size is for --export=ihex and --export=srec");
    return true;
}

bool TCommandLine::TakeOperands(const std::vector<std::string_view>& operands) {
    if (operands.empty())
        return Fail("missing FILE");
    Result.File = operands[0];
    if (Result.Info) {
        if (operands.size() > 1)
            return Fail("--info takes no AREA ('" + std::string(operands[1]) + "')");
        if (Result.Crc)
            Result.Selected.fill(true); // the checksum of every area
        return true;
    }
    if (operands.size() < 2 && Result.Crc) {
        Result.Selected.fill(true); // every area
        return true;
    }
    if (operands.size() < 2)
        return Fail(Result.Export ? "--export needs an AREA or RANGE after FILE" : "missing AREA");
    return TakeAreas(operands, 1);
}

// JSON is written for the usage summary and for the six tables, as values, not as listing lines.
bool TCommandLine::CheckJson() {
    if (!Result.Json)
        return true;
    if (Result.Dump || Result.Listing.Chars || Result.Listing.Gaps || Result.Listing.Squeeze)
        return Fail("--json does not take --dump, --chars, --gaps or --squeeze");
    if (Result.Info)
        return true;
    if (!Result.Ranges.empty())
        return Fail("--json does not list ranges; use --info --json for the written ranges");
    for (const TAreaRow& row : AreaTable)
        if (Result.Selected[static_cast<std::size_t>(row.Row - 1)] && !IsJsonTable(row.Row))
            return Fail("--json lists only --info and the tables AdressTabelle, ObjektTabelle, "
                        "VerbindungsTabelle, TexteFormat, TexteAllg, UserTexte ('" +
                        std::string(row.Name) + "')");
    return true;
}

bool TCommandLine::CheckDiff() {
    if (Result.Info || Result.Json)
        return Fail("--diff does not take --info or --json");
    return true;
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
    for (std::size_t i = first; i < operands.size(); ++i) {
        const std::string_view area = operands[i];
        if (TRangeArgument::LooksLikeRange(area)) {
            TAddressRange range;
            std::string reason;
            if (!TRangeArgument::Parse(area, range, reason))
                return Fail("bad range '" + std::string(area) + "': " + reason);
            Result.Ranges.push_back(range);
        } else if (!SelectArea(area, Result.Selected)) {
            return Fail("unknown area '" + std::string(area) + "'");
        }
    }
    return true;
}

std::string TCommandLine::Usage() {
    return "usage: x19list [--dump] [--encoding=utf8|cp1252] FILE AREA [AREA...]\n"
           "       x19list [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE AREA|RANGE...\n"
           "       x19list --info [--json] [--encoding=...] FILE\n"
           "       x19list --json FILE TABLE [TABLE...]\n"
           "       x19list --diff [--stat] [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...]\n"
           "                      OLD NEW [AREA|RANGE...]\n"
           "       x19list --crc[=PRESET|PARAMETERS] [--info [--json]] FILE [AREA|RANGE...]\n"
           "       x19list --export=bin|ihex|srec|carray [--fill=XX] [--record-size=16|32] [-o OUT]\n"
           "                      FILE AREA|RANGE...\n"
           "       x19list --help | --version\n";
}

std::string TCommandLine::UsageMessage(const std::string& error) {
    return "x19list: " + error +
           "\nx19list: usage: x19list [--dump] [--encoding=utf8|cp1252] FILE AREA [AREA...]\n"
           "x19list: x19list --help lists the areas\n";
}

std::string TCommandLine::Help() {
    std::string text = Usage();
    text += "\n"
            "Lists areas of the user software (section <UserSoftware>) of a KD358 compiler\n"
            "output file, line for line as the Disassembler window shows them.\n"
            "\n"
            "  FILE                the compiler output file (.x19), - for standard input\n"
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
            "  --crc[=CHECKSUM]    a checksum of each area and range (default: all areas),\n"
            "                      one line each: name, first-last, value in hex; bytes\n"
            "                      that no record wrote count as FF, as the image holds them.\n"
            "                      CHECKSUM is a preset (default CRC-32) or CRC parameters\n"
            "                      width=8..64,poly=HEX[,init=HEX][,refin=true|false]\n"
            "                      [,refout=true|false][,xorout=HEX][,check=HEX]; with --info\n"
            "                      the summary gains the checksum of each area\n"
            "                        x19list --crc=CRC-32/MPEG-2 FILE AdressTabelle 20000+100\n"
            "  --export=FORMAT     the areas and ranges as a file for other tools: bin (the\n"
            "                      bytes from the first address to the last, gaps as the fill\n"
            "                      byte), ihex (Intel HEX), srec (S-records: S1, S2 or S3 by\n"
            "                      the highest address) or carray (a C array); records hold\n"
            "                      only written bytes unless --fill is given\n"
            "                        x19list --export=ihex -o user.hex FILE all\n"
            "  --fill=XX           with --export: the byte for unwritten bytes (bin and carray:\n"
            "                      FF unless given; ihex and srec: then every byte is written)\n"
            "  --record-size=N     with --export=ihex or srec: 16 (default) or 32 data bytes\n"
            "  -o, --output=OUT    with --export: write OUT whole or not at all instead of\n"
            "                      standard output (bin is not written to a terminal)\n"
            "\n"
            "Checksum presets (the names of the CRC catalogue work too):\n";
    for (const TChecksumSpec& preset : TChecksumSpec::Presets())
        text += "  " + preset.Name + std::string(preset.Name.size() < 20 ? 20 - preset.Name.size() : 1, ' ') +
                "check " + preset.Hex(preset.Check) + "\n";
    text += "\n"
            "Input larger than 1 GiB (a file or standard input) is refused with exit status 2.\n"
            "Exit status: 0 no report, 1 reports shown, 2 run ended by an error, 64 usage error.\n"
            "With --diff: 0 equal, 1 different, 2 trouble (a file unreadable or its build failed).\n"
            "With --export, an image that a bad record left incomplete is not exported (status 2).\n"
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
