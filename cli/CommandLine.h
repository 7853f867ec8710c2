#pragma once

#include "AddressRange.h"
#include "ChecksumSpec.h"
#include "DecodeRun.h"
#include "ImageExport.h"
#include "ListingOptions.h"
#include "PictureSpec.h"
#include "TextEncoder.h"

#include <string>
#include <string_view>
#include <vector>

// What x19list does with its operands; each mode has its own usage form (TCommandLine::Usage).
enum class TMode { Listing, Info, Json, Diff, Crc, Export, Picture, Textconv };

// What x19list was asked to do.
struct TOptions {
    TMode Mode = TMode::Listing; // the one mode of the options given (TCommandLine)
    bool Help = false;
    bool Version = false;
    bool Dump = false;
    bool Stat = false;          // with --diff: one line an area instead of the hunks
    bool Json = false;          // --info, or the tables, as one JSON document
    bool WithChecksums = false; // --info --crc: the summary gains the checksum of each area
    bool Incomplete = false;    // --crc: also of an image that a bad record left incomplete
    TPictureSpec PictureSpec;
    bool PictureText = false; // --picture-format=text
    TChecksumSpec CrcSpec = TChecksumSpec::Crc32();
    TExportOptions ExportOptions;
    std::string OutputPath;  // -o: the export's (picture's) file instead of standard output
    TListingOptions Listing; // --chars, --gaps, --squeeze
    TEncoding Encoding = TEncoding::Utf8;
    std::string File; // "-" is standard input
    std::string NewFile;
    TDecodeRun::TSelection Selected{};
    std::vector<TAddressRange> Ranges; // in the order given, listed after the selected areas
};

// Reads the arguments of x19list:
//   x19list [--dump] [--chars] [--gaps] [--squeeze] [--encoding=utf8|cp1252] FILE AREA [AREA...]
//   x19list --info [--json] FILE
//   x19list --json FILE TABLE [TABLE...]
//   x19list --diff [--stat] [--dump] [--encoding=utf8|cp1252] OLD NEW [AREA...]
//   x19list --crc[=PRESET|PARAMETERS] [--incomplete] FILE [AREA|RANGE...]
//   x19list --export=bin|ihex|srec|carray [--fill=XX] [--record-size=16|32] [--array-name=NAME]
//           [-o OUT] FILE AREA|RANGE...
//   x19list --picture=SPEC [--picture-format=png|text] [-o OUT] FILE AREA|RANGE...
//   x19list --textconv [--chars] [--gaps] [--squeeze] [--dump] [--encoding=...] FILE
// An AREA is a row number, an operation name, "all" or a range START-END / START+LENGTH.
// Options may stand anywhere before "--", each once; --help and --version end the reading.
class TCommandLine {
public:
    static constexpr int UsageError = 64;

    // False when the arguments are not usable, with why ("unknown option '--x'").
    bool Parse(const std::vector<std::string_view>& args, std::string& reason);
    const TOptions& Options() const { return Result; }

    // Row number 1..21, operation name in any case, or "all".
    // The rows that --json lists: the three bus tables and the three text tables.
    static bool IsJsonTable(int row);
    static std::string Usage();
    // The mode the arguments ask for, known also when they were refused.
    TMode Mode() const { return Result.Mode; }
    // What standard error gets after "x19list: " and the reason for unusable arguments: the
    // usage form of the mode, each line beginning with "x19list: ".
    std::string UsageLines() const;
    static std::string Help();

private:
    bool Read(const std::vector<std::string_view>& args);
    bool TakeOption(std::string_view arg, std::string_view next, bool& usedNext);
    bool TakeFlag(std::string_view arg);
    bool TakeOnce(std::string_view arg, std::vector<std::string>& seen);
    std::string ChecksumHint() const;
    bool TakeDiffOperands(const std::vector<std::string_view>& operands);
    bool TakeAreas(const std::vector<std::string_view>& operands, std::size_t first);
    bool Fail(std::string message);
    bool TakeOperands(const std::vector<std::string_view>& operands);
    bool TakeArea(std::string_view area);
    bool CheckOptions();
    bool TakeExtractOption(std::string_view arg, std::string_view next, bool& usedNext, bool& taken);
    bool CheckExtract();
    bool TakePictureOption(std::string_view arg, bool& taken);

    bool Given(unsigned option) const { return (GivenOptions & option) != 0; }

    TOptions Result;
    unsigned GivenOptions = 0; // the options taken so far, as bits of the modes' forms
    std::string Message;       // why Read refused the arguments
};
