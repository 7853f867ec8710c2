/*
 * Turns the arguments of x19list into one filled Result or one refusal message, and builds the
 * usage and help texts. Read settles the mode with a scan of its own, then takes the options one
 * by one and sets the operands aside; they are read as files, areas and ranges only after the
 * options have passed their checks. Mode-dependent options leave a bit in GivenOptions, which is
 * held against the bits that the mode's row in ModeForms accepts. A step that fails stores its
 * message through Fail and returns false, and the first failure ends the parse.
 */
#include "CommandLine.h"

#include "AreaArgument.h"
#include "AreaTable.h"
#include "Cp1252.h"
#include "LineFormat.h"
#include "RangeArgument.h"

#include <algorithm>

namespace {

// The name is matched in any case, so UTF-8 and utf8 are the same. On an unknown name encoding
// keeps its value and the caller words the message, since the attached and the separate form of
// the option report differently.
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
    // Each value is a bit of its own, because GivenOptions and TModeForm::Takes hold several at
    // once: a further option needs the next power of two, 524288, and a row in OptionNames,
    // without which CheckOptions could not refuse it.
    Dump = 1,
    Chars = 2,
    Gaps = 4,
    Squeeze = 8,
    Stat = 16,
    Json = 32,
    Info = 64,
    All = 128,
    Crc = 256,
    Export = 512,
    Fill = 1024,
    RecordSize = 2048,
    Output = 4096,
    Picture = 8192,
    PictureFormat = 16384,
    Textconv = 32768,
    Incomplete = 65536,
    ArrayName = 131072,
    Diff = 262144,
};

// Every option that a mode may refuse, in the order a refusal names them (--diff, which wins
// over every other mode, never is); a flag is given without a value.
struct TOptionName {
    const char* Name;
    unsigned Bit;
    // True lets TakeFlag accept the bare name. False leaves the option to TakeExtractOption or
    // TakePictureOption, which also handle --crc, whose value may be left out.
    bool Flag;
};

// A refusal stops at the first row that fits: --json with --dump and --stat is answered with
// "--json does not take --stat", as --stat stands above --dump here, whatever the order on the
// command line.
constexpr TOptionName OptionNames[] = {
    {"--info", Info, true},
    {"--json", Json, true},
    {"--stat", Stat, true},
    {"--dump", Dump, true},
    {"--chars", Chars, true},
    {"--gaps", Gaps, true},
    {"--squeeze", Squeeze, true},
    {"--all", All, true},
    {"--crc", Crc, false},
    {"--export", Export, false},
    {"--fill", Fill, false},
    {"--record-size", RecordSize, false},
    {"-o", Output, false},
    {"--picture", Picture, false},
    {"--picture-format", PictureFormat, false},
    {"--textconv", Textconv, true},
    {"--incomplete", Incomplete, true},
    {"--array-name", ArrayName, false},
    {"--diff", Diff, true},
};

// A new mode adds its row here: how messages name it, its usage form and the options it takes.
struct TModeForm {
    const char* Name;  // how a message names it
    const char* Usage; // its usage form, after "x19list "; a line feed where it wraps
    TMode Mode;
    unsigned Takes; // the TModeOption bits it takes
};

// Takes must hold the mode's own bit as well, or the option that chose the mode would be refused
// by it; a listing has no such option. Only the listing row takes All, so the other modes refuse
// --all before any operand is looked at. The listing stays first because FormOf falls back to it.
constexpr TModeForm ModeForms[] = {
    {"a listing", "[--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE AREA|RANGE...",
     TMode::Listing, Dump | Chars | Gaps | Squeeze | All},
    {"--info", "--info [--json] [--crc[=CHECKSUM]] [--incomplete] [--encoding=...] FILE", TMode::Info,
     Json | Info | Crc | Incomplete},
    {"--json", "--json FILE TABLE [TABLE...]", TMode::Json, Json},
    {"--diff",
     "--diff [--stat] [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...]\nOLD NEW [AREA|RANGE...]",
     TMode::Diff, Diff | Dump | Chars | Gaps | Squeeze | Stat},
    {"--crc", "--crc[=CHECKSUM] [--incomplete] [--encoding=...] FILE [AREA|RANGE...]", TMode::Crc,
     Crc | Incomplete},
    {"--export",
     "--export=bin|ihex|srec|carray [--fill=XX] [--record-size=16|32]\n[--array-name=NAME] [-o OUT] FILE "
     "AREA|RANGE...",
     TMode::Export, Export | Fill | RecordSize | Output | ArrayName},
    {"--picture", "--picture=SPEC [--picture-format=png|text] [-o OUT]\nFILE AREA|RANGE...", TMode::Picture,
     Picture | PictureFormat | Output},
    {"--textconv", "--textconv [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE",
     TMode::Textconv, Dump | Chars | Gaps | Squeeze | Textconv},
};

// Returns a reference into the static table, so it stays valid. A mode without a row gets the
// listing's form, and with it the listing's set of accepted options.
const TModeForm& FormOf(TMode mode) {
    for (const TModeForm& form : ModeForms)
        if (form.Mode == mode)
            return form;
    return ModeForms[0];
}

// --diff before --textconv before --export before --picture before --info before --crc before --json;
// options after "--" are operands, the word after -o is its file.
TMode ModeOf(const std::vector<std::string_view>& args) {
    // The findings are gathered first and ranked after the loop, so the order of the arguments has
    // no say: --json --info and --info --json both give Info, which takes --json as an option.
    bool textconv = false;
    bool info = false;
    bool json = false;
    bool crc = false;
    bool exporting = false;
    bool picture = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Read stops looking for options at the same word, so the mode and the options agree on
        // what is an operand.
        if (arg == "--")
            break;
        if (arg == "-o" || arg == "--output") {
            // Steps over the file name: in "-o --diff" the second word names the output file and
            // must not choose the mode. The form --output=OUT carries its name with it and needs
            // no step.
            ++i;
            continue;
        }
        // Nothing outranks --diff, so the scan can end here without reading the rest.
        if (arg == "--diff")
            return TMode::Diff;
        textconv |= arg == "--textconv";
        info |= arg == "--info";
        json |= arg == "--json";
        // The bare and the valued form count alike. A bare --export or --picture is refused later
        // by TakeOption, but the mode is then already known and UsageLines can show the form that
        // belongs to it.
        crc |= arg == "--crc" || arg.starts_with("--crc=");
        exporting |= arg == "--export" || arg.starts_with("--export=");
        picture |= arg == "--picture" || arg.starts_with("--picture=");
    }
    // The first true finding wins. With --info --crc the mode is Info and the checksum becomes an
    // extra of the summary; with --crc --json it is Crc, whose row lacks the Json bit, so
    // CheckOptions refuses --json.
    return textconv    ? TMode::Textconv
           : exporting ? TMode::Export
           : picture   ? TMode::Picture
           : info      ? TMode::Info
           : crc       ? TMode::Crc
           : json      ? TMode::Json
                       : TMode::Listing;
}

// Only the line feeds within the form are replaced; lineBreak brings its own line feed and the
// indent or prefix for the next line. The first line gets neither, since the caller has already
// written what stands before it.
std::string Indented(std::string_view form, std::string_view lineBreak) {
    std::string text;
    for (const char c : form)
        if (c == '\n')
            text += lineBreak;
        else
            text += c;
    return text;
}

// The form with a line break before each word that would end past the width (the first line has
// firstWidth columns, the others width); its own line breaks stay.
std::string Wrapped(std::string_view form, std::size_t firstWidth, std::size_t width) {
    // Breaks greedily, word by word: "aa bb cc" with firstWidth 5 and width 4 puts "aa bb" on the
    // first line (2 + 1 + 2 = 5 fits) and "cc" on the second (5 + 1 + 2 = 8 does not).
    std::string text;
    std::size_t column = 0;
    std::size_t limit = firstWidth;
    while (!form.empty()) {
        // For the last word the search finds nothing and returns npos, which min turns into the
        // length of what is left.
        const std::size_t end = std::min(form.find_first_of(" \n"), form.size());
        const std::string_view word = form.substr(0, end);
        // With column 0 no break is made, so a word longer than the limit stands whole on a line
        // of its own instead of causing an empty line before it.
        if (column > 0 && column + 1 + word.size() > limit) {
            text += '\n';
            column = 0;
            limit = width;
        } else if (column > 0) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        // A line feed in the form ends the line at once, and the next word starts at column 0 with
        // the limit of the later lines.
        if (end < form.size() && form[end] == '\n') {
            text += '\n';
            column = 0;
            limit = width;
        }
        // Drops the word and the separator after it. The last word has no separator, and without
        // min the prefix would be one longer than the view, which remove_prefix does not allow.
        form.remove_prefix(std::min(end + 1, form.size()));
    }
    return text;
}

// A field as long as the width or longer is written whole and without a blank after it, so the
// columns after it shift. The width counts chars, not the characters shown.
void AppendPadded(std::string& text, std::string_view field, std::size_t width) {
    text += field;
    if (field.size() < width)
        text.append(width - field.size(), ' ');
}

} // namespace

// Takes the row number of the area table, which starts at 1, not an index into Selected. The six
// rows must match the table names spelled out in TakeArea's refusal and in the help.
bool TCommandLine::IsJsonTable(int row) {
    return row == 2 || row == 3 || row == 4 || row == 13 || row == 14 || row == 15;
}

// Returns false so that a caller can store the message and give up in one statement. A later call
// would replace the message, which is why callers return at once.
bool TCommandLine::Fail(std::string message) {
    Message = std::move(message);
    return false;
}

// The option groups are tried in turn: extract options, picture options, flags, then the options
// that no mode refuses. False means that Message is set; usedNext tells Read that the following
// argument was this option's value and must be skipped.
bool TCommandLine::TakeOption(std::string_view arg, std::string_view next, bool& usedNext) {
    usedNext = false;
    bool taken = false;
    bool usable = TakeExtractOption(arg, next, usedNext, taken);
    if (!taken)
        usable = TakePictureOption(arg, taken);
    // An option can be recognised and still be bad, as --fill=XYZ is. Returning here keeps its own
    // message from being replaced by "unknown option" further down.
    if (taken)
        return usable;
    // Flags match by their whole name, so --dump=1 is not the flag --dump and ends as "unknown
    // option '--dump=1'".
    if (TakeFlag(arg))
        return true;
    if (arg == "--help")
        Result.Help = true;
    else if (arg == "--version")
        Result.Version = true;
    else if (arg.starts_with("--encoding=")) {
        if (!ParseEncoding(arg.substr(11), Result.Encoding))
            return Fail("unknown encoding '" + std::string(arg.substr(11)) + "'");
    } else if (arg == "--encoding") {
        // An empty next stands for a missing word as well as for an empty one, and both get the
        // same message as a wrong name.
        if (next.empty() || !ParseEncoding(next, Result.Encoding))
            return Fail("--encoding needs utf8 or cp1252");
        usedNext = true;
    } else
        return Fail("unknown option '" + std::string(arg) + "'");
    return true;
}

// Records the flag's bit, then copies the bits into Result. False means only that the argument is
// no flag; Message is left alone, and TakeOption goes on looking.
bool TCommandLine::TakeFlag(std::string_view arg) {
    const auto* flag =
        std::find_if(std::begin(OptionNames), std::end(OptionNames),
                     [&](const TOptionName& option) { return option.Flag && arg == option.Name; });
    if (flag == std::end(OptionNames))
        return false;
    GivenOptions |= flag->Bit;
    // The fields are all derived anew from GivenOptions, so flags may come in any order and
    // earlier ones stay set. --info, --diff, --textconv and --all have no field here: the first
    // three act through Result.Mode, --all through its bit in TakeOperands.
    Result.Dump = Given(Dump);
    Result.Stat = Given(Stat);
    Result.Json = Given(Json);
    Result.Incomplete = Given(Incomplete);
    Result.Listing.Chars = Given(Chars);
    Result.Listing.Gaps = Given(Gaps);
    Result.Listing.Squeeze = Given(Squeeze);
    return true;
}

// The arguments must begin after the program name, as the first operand is taken as the file. On
// failure reason gets the message and Result is left partly filled; on success reason is not
// touched.
bool TCommandLine::Parse(const std::vector<std::string_view>& args, std::string& reason) {
    if (Read(args))
        return true;
    reason = Message;
    return false;
}

bool TCommandLine::Read(const std::vector<std::string_view>& args) {
    // Clears what an earlier call left behind; old bits in GivenOptions would otherwise make
    // CheckOptions refuse options that were not given this time.
    Result = TOptions{};
    GivenOptions = 0;
    Message.clear();
    // Set before any option is read, so that UsageLines shows the form of the intended mode even
    // when the first option is already wrong.
    Result.Mode = ModeOf(args);
    std::vector<std::string_view> operands;
    std::vector<std::string> seen; // the options given, by their long names
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is standard input and therefore an operand, and so is an empty argument.
        // Options may stand between operands: in "FILE --dump all" the operands are FILE and all.
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            operands.push_back(arg);
            continue;
        }
        // Only the first "--" is dropped. A second one arrives with optionsEnded set and becomes
        // an operand.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        bool usedNext = false;
        // Repetition is looked for first, so a second --crc=... is reported as given twice even if
        // its value is bad too.
        if (!TakeOnce(arg, seen) ||
            !TakeOption(arg, i + 1 < args.size() ? args[i + 1] : std::string_view(), usedNext))
            return false;
        // Ends the parse with success before the checks and the operands: --help needs no FILE,
        // and nothing after it is looked at. An error in an argument before it still fails.
        if (Result.Help || Result.Version)
            return true;
        // Without this step the value of -o or --encoding would be read again as an option or an
        // operand.
        i += usedNext ? 1 : 0;
    }
    // CheckOptions has to come first: it refuses --record-size and --array-name outside --export,
    // so CheckExtract meets them only when an export format has been read.
    if (!CheckOptions() || !CheckExtract())
        return false;
    if (Result.Mode == TMode::Diff)
        return TakeDiffOperands(operands);
    return TakeOperands(operands);
}

// Each option once, whatever its form: a second value would leave one of the two unused.
bool TCommandLine::TakeOnce(std::string_view arg, std::vector<std::string>& seen) {
    // The name ends before the first "=", so --crc and --crc=CRC-32 count as the same option. -o
    // is kept as --output for the same reason, and the message turns it back into -o whichever
    // form was typed.
    std::string name(arg.substr(0, arg.find('=')));
    if (name == "-o")
        name = "--output";
    if (std::find(seen.begin(), seen.end(), name) != seen.end())
        return Fail((name == "--output" ? std::string("-o") : name) + " is given twice");
    seen.push_back(std::move(name));
    return true;
}

// --crc, --export and the options of --export; taken is set for each of them.
bool TCommandLine::TakeExtractOption(std::string_view arg, std::string_view next, bool& usedNext,
                                     bool& taken) {
    // Assumed true and withdrawn only in the last branch, so a branch that fails still counts as
    // taken and its message stands.
    taken = true;
    std::string reason;
    // Bare --crc leaves CrcSpec at the value a new TOptions has, the default that the help gives
    // as CRC-32.
    if (arg == "--crc") {
        GivenOptions |= Crc;
    } else if (arg.starts_with("--crc=")) {
        GivenOptions |= Crc;
        // The hint about presets is added only when the value holds no "=" of its own. For
        // --crc=foo the search from position 6 finds none and the hint follows; --crc=width=99 was
        // meant as parameters, so the reason stands alone.
        if (!TChecksumSpec::Parse(arg.substr(6), Result.CrcSpec, reason))
            return Fail(
                "--crc: " + reason +
                (arg.find('=', 6) == std::string_view::npos ? " (x19list --help lists the presets)" : ""));
    } else if (arg == "--export") {
        return Fail("--export needs a format: --export=bin, ihex, srec or carray");
    } else if (arg.starts_with("--export=")) {
        GivenOptions |= Export;
        if (!TImageExport::ParseFormat(arg.substr(9), Result.ExportOptions.Format))
            return Fail("unknown export format '" + std::string(arg.substr(9)) +
                        "' (bin, ihex, srec, carray)");
    } else if (arg.starts_with("--array-name=")) {
        Result.ExportOptions.ArrayName = arg.substr(13);
        GivenOptions |= ArrayName;
        if (!TImageExport::CheckArrayName(Result.ExportOptions.ArrayName, reason))
            return Fail("--array-name: '" + Result.ExportOptions.ArrayName + "' " + reason);
    } else if (arg.starts_with("--fill=")) {
        GivenOptions |= Fill;
        // Parsed into a local first, so Result gets a fill byte only from a valid value.
        std::uint8_t fill = 0;
        if (!TImageExport::ParseFill(arg.substr(7), fill))
            return Fail("--fill needs one byte in hex, 00 to FF ('" + std::string(arg.substr(7)) + "')");
        Result.ExportOptions.Fill = fill;
    } else if (arg.starts_with("--record-size=")) {
        // Compared as text, so other spellings such as 016 or 0x20 are refused and the conversion
        // below has just two cases.
        const std::string_view size = arg.substr(14);
        if (size != "16" && size != "32")
            return Fail("--record-size takes 16 or 32 ('" + std::string(size) + "')");
        Result.ExportOptions.RecordBytes = size == "16" ? 16 : 32;
        GivenOptions |= RecordSize;
    } else if (arg == "-o" || arg == "--output") {
        // The next word is taken as the file name even if it begins with "-": "-o --all" writes to
        // a file called --all. ModeOf skips the same word, and the two must go on agreeing.
        if (next.empty())
            return Fail(std::string(arg) + " needs a file name");
        Result.OutputPath = next;
        GivenOptions |= Output;
        usedNext = true;
    } else if (arg.starts_with("--output=")) {
        Result.OutputPath = arg.substr(9);
        GivenOptions |= Output;
        if (Result.OutputPath.empty())
            return Fail("--output needs a file name");
    } else {
        taken = false;
    }
    return true;
}

// --picture=SPEC and --picture-format; taken is set for each of them.
bool TCommandLine::TakePictureOption(std::string_view arg, bool& taken) {
    // The same contract as in TakeExtractOption, but without a next word: both options take their
    // value after "=" only, and the bare names are refused with the form to use.
    taken = true;
    std::string reason;
    if (arg == "--picture") {
        return Fail("--picture needs parameters: --picture=PRESET or --picture=key=value,... (x19list --help "
                    "lists them)");
    } else if (arg.starts_with("--picture=")) {
        // The "=" in the prefix keeps --picture-format=text out of this branch.
        GivenOptions |= Picture;
        if (!TPictureSpec::Parse(arg.substr(10), Result.PictureSpec, reason))
            return Fail("--picture: " + reason);
    } else if (arg.starts_with("--picture-format=")) {
        const std::string_view format = arg.substr(17);
        if (format != "png" && format != "text")
            return Fail("unknown picture format '" + std::string(format) + "' (png, text)");
        Result.PictureText = format == "text";
        GivenOptions |= PictureFormat;
    } else if (arg == "--picture-format") {
        return Fail("--picture-format needs png or text: --picture-format=text");
    } else {
        taken = false;
    }
    return true;
}

// What the mode table cannot say: the record size belongs to the record formats.
bool TCommandLine::CheckExtract() {
    // For example --export=bin --record-size=32 passes the mode table, since Export takes both
    // options, and is refused here because bin has no records.
    if (Given(RecordSize) && Result.ExportOptions.Format != TExportFormat::IntelHex &&
        Result.ExportOptions.Format != TExportFormat::SRecord)
        return Fail("--record-size is for --export=ihex and --export=srec");
    if (Given(ArrayName) && Result.ExportOptions.Format != TExportFormat::CArray)
        return Fail("--array-name is for --export=carray");
    return true;
}

// Every mode refuses the options it does not use, in the same words.
bool TCommandLine::CheckOptions() {
    // Compares bits only, so --encoding, --help and --version, which have none, cannot be refused.
    // With --info --dump the row of Info lacks the Dump bit and the message is "--info does not
    // take --dump".
    const TModeForm& form = FormOf(Result.Mode);
    for (const TOptionName& option : OptionNames)
        if (Given(option.Bit) && (form.Takes & option.Bit) == 0)
            return Fail(std::string(form.Name) + " does not take " + option.Name);
    return true;
}

// operands[0] is the file and the rest are areas and ranges. File is stored before TakeAreas runs
// because ChecksumHint reads it when an area is unknown.
bool TCommandLine::TakeOperands(const std::vector<std::string_view>& operands) {
    if (operands.empty())
        return Fail("missing FILE");
    Result.File = operands[0];
    if (Result.Mode == TMode::Textconv) {
        if (operands.size() > 1)
            return Fail("--textconv takes FILE alone ('" + std::string(operands[1]) + "')");
        // With --textconv the areas are not a choice of the user: the whole table is selected, and
        // --all is neither needed nor taken.
        Result.Selected.fill(true);
        return true;
    }
    if (Result.Mode == TMode::Info) {
        if (operands.size() > 1)
            return Fail("--info takes no AREA ('" + std::string(operands[1]) + "')");
        // Without --crc the summary leaves Selected empty; with it Selected says which areas get a
        // checksum.
        Result.WithChecksums = Given(Crc);
        if (Result.WithChecksums)
            Result.Selected.fill(true); // the checksum of every area
        return true;
    }
    // With --crc, FILE alone means every area, but FILE 20000+100 means that range only, as
    // nothing is selected beforehand. After --all further operands are still read, so a range can
    // be added to the full listing.
    if (Given(All) || (Result.Mode == TMode::Crc && operands.size() < 2))
        Result.Selected.fill(true);
    else if (operands.size() < 2)
        return Fail(Result.Mode == TMode::Export    ? "--export needs an AREA or RANGE after FILE"
                    : Result.Mode == TMode::Picture ? "--picture needs an AREA or RANGE after FILE"
                                                    : "missing AREA");
    return TakeAreas(operands, 1);
}

// OLD and NEW come first, and areas or ranges after them replace the default of every area: "OLD
// NEW 3FF00+0x100" compares that range and no area.
bool TCommandLine::TakeDiffOperands(const std::vector<std::string_view>& operands) {
    if (operands.size() < 2)
        return Fail(operands.empty() ? "--diff needs OLD and NEW" : "--diff needs NEW after OLD");
    // Standard input can be read through only once, so nothing would be left for the second file.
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

// first is the number of file operands to pass over, 1 or 2. Stops at the first bad operand and
// leaves those before it entered in Result.
bool TCommandLine::TakeAreas(const std::vector<std::string_view>& operands, std::size_t first) {
    for (std::size_t i = first; i < operands.size(); ++i)
        if (!TakeArea(operands[i]))
            return false;
    return true;
}

// JSON is written for the usage summary and for the six tables, as values, not as listing lines.
bool TCommandLine::TakeArea(std::string_view area) {
    const bool json = Result.Mode == TMode::Json;
    // Whatever looks like a range is judged as one, so a mistyped range is reported with the
    // parser's reason and not as an unknown area.
    if (TRangeArgument::LooksLikeRange(area)) {
        if (json)
            return Fail("--json does not list ranges ('" + std::string(area) +
                        "'); use --info --json for the written ranges");
        TAddressRange range;
        std::string reason;
        if (!TRangeArgument::Parse(area, range, reason))
            return Fail("bad range '" + std::string(area) + "': " + reason);
        // Ranges keep the order given, and the same range given twice is kept twice. Areas only
        // set a mark in Selected, so naming one again changes nothing and their order is lost.
        Result.Ranges.push_back(range);
        return true;
    }
    // Select fills a selection of its own, because one word can name several rows. Each row is
    // checked before it is added to those of earlier operands.
    TDecodeRun::TSelection selected{};
    if (!TAreaArgument::Select(area, selected))
        return Fail("unknown area '" + std::string(area) + "'" + ChecksumHint());
    for (int row = 1; row <= TDecodeRun::AreaCount; ++row) {
        if (!selected[static_cast<std::size_t>(row - 1)])
            continue;
        // --json FILE all fails here at row 1, the first that is no table, and the message quotes
        // the word as typed.
        if (json && !IsJsonTable(row))
            return Fail(
                "--json lists only --info and the tables AdressTabelle, ObjektTabelle, VerbindungsTabelle, "
                "TexteFormat, TexteAllg, UserTexte ('" +
                std::string(area) + "')");
        Result.Selected[static_cast<std::size_t>(row - 1)] = true;
    }
    return true;
}

// With --crc, a FILE that names a checksum was meant as the option's value.
std::string TCommandLine::ChecksumHint() const {
    // For "--crc CRC-32 FILE" the first word became File and FILE an unknown area, so the message
    // ends with the advice to write --crc=CRC-32. The parsed spec is thrown away, as only its
    // validity counts. With "--crc CRC-32" alone no area is read and no hint appears.
    TChecksumSpec spec;
    std::string reason;
    if (Result.Mode != TMode::Crc || !TChecksumSpec::Parse(Result.File, spec, reason))
        return {};
    return " ('" + Result.File + "' is a checksum: --crc takes it as --crc=" + Result.File + ")";
}

// The form of each mode, its wrapped lines indented under the first.
std::string TCommandLine::Usage() {
    // Lines are held to 80 columns: "       x19list " takes 15, which leaves 65 for the first line
    // of a form, and the indent of 22 leaves 58 for the others.
    std::string text = "usage: x19list [--dump] [--encoding=utf8|cp1252] FILE AREA [AREA...]\n";
    for (const TModeForm& form : ModeForms)
        text += "       x19list " +
                Indented(Wrapped(form.Usage, 80 - 15, 80 - 22), "\n                      ") + "\n";
    return text + "       x19list --all [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...]\n"
                  "                      FILE [RANGE...]\n"
                  "       x19list --help | --version\n";
}

// Gives the form of the mode found by the last parse, for use after a refusal. The form is not
// wrapped here, only broken where its Usage text has a line feed, so a long new form needs its
// own.
std::string TCommandLine::UsageLines() const {
    return "x19list: usage: x19list " + Indented(FormOf(Result.Mode).Usage, "\nx19list:                 ") +
           "\nx19list: x19list --help lists the areas\n";
}

// Builds the text anew at each call: the usage forms, the fixed text, then the presets and areas
// from their tables, so a new preset or area appears without an edit here. The option descriptions
// are fixed text and must be kept in step with the parser by hand.
std::string TCommandLine::Help() {
    std::string text = Usage();
    text += "\n"
            "Lists areas of the user software (section <UserSoftware>) of a KD358 compiler\n"
            "output file, line for line as the Disassembler window shows them.\n"
            "\n"
            "  FILE                the compiler output file (.x19), - for standard input;\n"
#ifdef _WIN32
            "                      type alt.x19 | x19list - all\n"
#else
            "                      a pipe or FIFO given by name (/dev/stdin, <(git show ...))\n"
            "                      is read as standard input is\n"
#endif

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
            "  --all               every area, as the AREA all does; FILE then needs no AREA\n"
            "                        x19list --all FILE\n"
            "  --textconv          for git's diff driver (README: git diff of .x19 files):\n"
            "                      every area as --all lists it, a report once as \"# \" note\n"
            "                      lines at the top, a file without the section as a note\n"
            "                      and its own lines; exit status 0 once FILE is read\n"
            "                        git config diff.x19.textconv \"x19list --textconv\"\n"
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
            "                      addresses; a changed byte counts even where the lines\n"
            "                      agree; --dump, --chars, --gaps and --squeeze shape both\n"
            "                      listings\n"
            "                        x19list --diff --squeeze OLD NEW all 3FF00+0x100\n"
            "  --stat              with --diff: lines and bytes changed, one line an area\n"
            "  --crc[=CHECKSUM]    a checksum of each area and range (default: all areas),\n"
            "                      one line each: name, first-last, value in hex; bytes\n"
            "                      that no record wrote count as FF, as the image holds them.\n"
            "                      CHECKSUM is a preset (default CRC-32) or CRC parameters\n"
            "                      width=8..64,poly=HEX[,init=HEX][,refin=true|false]\n"
            "                      [,refout=true|false][,xorout=HEX][,check=HEX]; with --info\n"
            "                      the summary gains the checksum of each area. An image that\n"
            "                      a bad record left incomplete gets none (status 2)\n"
            "                        x19list --crc=CRC-32/MPEG-2 FILE AdressTabelle 20000+100\n"
            "  --incomplete        with --crc: checksums of an incomplete image too, each\n"
            "                      line ending \"incomplete image: built up to line N\"\n"
            "  --export=FORMAT     the areas and ranges as a file for other tools: bin (the\n"
            "                      bytes from the first address to the last, gaps as the fill\n"
            "                      byte), ihex (Intel HEX), srec (S-records: S1, S2 or S3 by\n"
            "                      the highest address) or carray (a C array); records hold\n"
            "                      only written bytes unless --fill is given\n"
            "                        x19list --export=ihex -o user.hex FILE all\n"
            "  --fill=XX           with --export: the byte for unwritten bytes (bin and\n"
            "                      carray: FF unless given; ihex and srec: then every byte\n"
            "                      is written)\n"
            "  --record-size=N     with --export=ihex or srec: 16 (default) or 32 data bytes\n"
            "  --array-name=NAME   with --export=carray: the array's name (default\n"
            "                      x19_image); its start and length are NAME_start and\n"
            "                      NAME_length\n"
            "  --picture=SPEC      the areas and ranges as a picture, one below the other: a\n"
            "                      PNG (not written to a terminal) or text. SPEC is a preset\n"
            "                      (below), then key=value items that override it:\n"
            "                      bpp=1|2|4|8, bits=msb|lsb (the leftmost or topmost pixel\n"
            "                      is bit 7 or bit 0), layout=rows|pages (pages: a byte is a\n"
            "                      column of 8 pixels, a page width bytes), width=N pixels,\n"
            "                      stride=N bytes a row or page, glyph=WxH, glyph-stride=N,\n"
            "                      skip=N bytes before each glyph, columns=N glyphs a row,\n"
            "                      invert, scale=1..16; set pixels black, clear white, 2 to\n"
            "                      8 bpp grey, bytes that no record wrote magenta; at most\n"
            "                      16777216 pixels after scale\n"
            "                        x19list --picture=font8x8 -o font.png FILE CharTab\n"
            "                        x19list --picture=lcd128x64 -o lcd.png FILE 50100+400\n"
            "  --picture-format=F  with --picture: png (default) or text: each area or range\n"
            "                      under a title line, then one line a pixel row: # set,\n"
            "                      . clear, - unwritten (2 and 4 bpp a hex digit, 8 bpp two)\n"
            "  -o, --output=OUT    with --export or --picture: write OUT whole or not at all\n"
            "                      instead of standard output (bin and PNG are not written to\n"
            "                      a terminal)\n"
            "  --                  ends the options: every later argument is a file, an area\n"
            "                      or a range, even one that begins with -\n"
            "Each option is given once; formats and checksums are named in any case.\n"
#ifdef _WIN32
            "In a console x19list sets the code page itself; through a pipe (| more,\n"
            "| findstr) it writes UTF-8: run chcp 65001 first for the umlauts, or give\n"
            "--encoding=cp1252 and run chcp 1252.\n"
#endif
            "\n"
            "Checksum presets (the names of the CRC catalogue work too):\n";
    // The check values start at one column: CRC-32 has 6 characters and gets 14 blanks. A name of
    // 20 or more still gets one blank, which keeps it apart from "check".
    for (const TChecksumSpec& preset : TChecksumSpec::Presets())
        text += "  " + preset.Name + std::string(preset.Name.size() < 20 ? 20 - preset.Name.size() : 1, ' ') +
                "check " + preset.Hex(preset.Check) + "\n";
    text += "\n"
            "Picture presets (each as its parameters):\n";
    for (const TPictureSpec::TPreset& preset : TPictureSpec::Presets()) {
        // The preset's name is parsed like a value of --picture, so the line shows the parameters
        // that --picture with that name would really use.
        TPictureSpec spec;
        std::string reason;
        TPictureSpec::Parse(preset.Name, spec, reason);
        // A preset name may have 12 characters at the most: the subtraction is unsigned, and a
        // longer name would ask for an enormous string. lcd128x64 has 9 and gets 3 blanks.
        text +=
            "  " + std::string(preset.Name) + std::string(12 - preset.Name.size(), ' ') + spec.Text() + "\n";
    }
    text += "\n"
            "Input larger than 1 GiB (1073741824 bytes) is refused with exit status 2: a file\n"
            "at once, a pipe or standard input once that much has been read.\n"
            "Exit status: 0 no report, 1 reports shown, 2 run ended by an error, 64 usage\n"
            "error. With --diff: 0 equal, 1 different, 2 trouble (a file unreadable or its\n"
            "build failed). With --export, an image that a bad record left incomplete is not\n"
            "exported (status 2); with --picture, not drawn.\n"
            "\n"
            " #  AREA                title                               first  last    dump\n";
    for (const TAreaRow& row : AreaTable) {
        std::string line;
        // Brings one-digit row numbers to the width of two-digit ones.
        if (row.Row < 10)
            line += ' ';
        LineFormat::AppendDec(line, static_cast<std::uint32_t>(row.Row), 1);
        line += "  ";
        AppendPadded(line, row.Name, 20);
        // A row without an area still has its number and name listed, so its pointer has to be
        // tested before Title, First or Last is read.
        AppendPadded(line, row.Area ? row.Area->Title : "(lists nothing)", 36);
        if (row.Area != nullptr) {
            LineFormat::AppendAddress(line, row.Area->First);
            line += ' ';
            LineFormat::AppendAddress(line, row.Area->Last);
        } else {
            // Stands in for the two addresses and the blank between them, so that the dump column
            // stays in line.
            line.append(13, ' ');
        }
        line += row.TakesDump() ? "  taken" : "  -";
        text += line + "\n";
    }
    return text;
}
