#pragma once

#include "AddressRange.h"
#include "CommandLine.h"
#include "HexFileData.h"
#include "JsonReport.h"
#include "OutputBuffer.h"

#include <string>
#include <vector>

// The --crc, --export and --picture runs of x19list over a built image: which areas
// and ranges they cover, the checksum lines, the export's text and the picture's bytes.
//
//   TExtractor::WriteChecksums(options, image, out);
//   std::string text = TExtractor::ExportText(options, image);
//   if (!TExtractor::PictureBytes(options, image, bytes, why))   // the PNG, or the text form
//       fail(why);                                                 // over 16 M pixels
class TExtractor {
public:
    struct TTarget {
        std::string Name; // the area's name, or the range as START-END
        TAddressRange Range;
        bool HasArea = true; // false for a row of the area table without bounds
    };

    // The selected areas in the table's order, then the ranges in the order given.
    static std::vector<TTarget> Targets(const TOptions& options);
    // A header that names the checksum and says how unwritten bytes count, then a line a target;
    // a note ("incomplete image: ...") ends every line where one is given.
    static void WriteChecksums(const TOptions& options, const THexFileData& image, TOutputBuffer& out,
                               const std::string& note = {});
    static std::string ChecksumHeader(const TChecksumSpec& spec);
    static std::string ExportText(const TOptions& options, const THexFileData& image);
    static bool PictureBytes(const TOptions& options, const THexFileData& image, std::string& bytes,
                             std::string& reason);
    // --info --json --crc: the checksum of each area with bounds.
    static void AddChecksums(const TOptions& options, const THexFileData& image, TJsonReport& json);
};
