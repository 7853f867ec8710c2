#pragma once

#include "AddressRange.h"
#include "HexFileData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The image, or ranges of it, as a file for other tools:
//   Binary    the bytes from the first address asked to the last; unwritten and
//             unasked bytes as the fill byte (0xFF unless given)
//   IntelHex  standard Intel HEX: data records of the written bytes (all bytes asked
//             when a fill is given), extended linear address records, end record
//   SRecord   S0 header, S1/S2/S3 data records by the highest address (one type a file),
//             S5 count, and the matching S9/S8/S7 end record
//   CArray    the binary's bytes as a const unsigned char array with its start and length,
//             defined extern (linked from other files, in C and in C++) under a name of choice
//
//   TExportOptions options;
//   options.Format = TExportFormat::IntelHex;
//   std::string text = TImageExport::Text(image, {{0x20000, 0x201FF}}, options);
enum class TExportFormat : std::uint8_t { Binary, IntelHex, SRecord, CArray };

struct TExportOptions {
    TExportFormat Format = TExportFormat::Binary;
    std::optional<std::uint8_t> Fill;
    unsigned RecordBytes = 16;           // data bytes a record: 16 or 32
    std::string ArrayName = "x19_image"; // CArray: NAME, NAME_start and NAME_length
};

class TImageExport {
public:
    // "bin", "ihex", "srec" or "carray", in any case.
    static bool ParseFormat(std::string_view name, TExportFormat& format);
    // The fill byte: one or two hex digits, with or without "0x" ("FF", "0x0", "a5").
    static bool ParseFill(std::string_view text, std::uint8_t& fill);
    // A C identifier that no C or C++ keyword is, for the array's name; false with the reason set.
    static bool CheckArrayName(std::string_view name, std::string& reason);
    static std::string Text(const THexFileData& image, const std::vector<TAddressRange>& ranges,
                            const TExportOptions& options);
};
