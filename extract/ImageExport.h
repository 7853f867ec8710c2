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
//   CArray    the binary's bytes as a const unsigned char array with its start and length
//
//   TExportOptions options;
//   options.Format = TExportFormat::IntelHex;
//   std::string text = TImageExport::Text(image, {{0x20000, 0x201FF}}, options);
enum class TExportFormat : std::uint8_t { Binary, IntelHex, SRecord, CArray };

struct TExportOptions {
    TExportFormat Format = TExportFormat::Binary;
    std::optional<std::uint8_t> Fill;
    unsigned RecordBytes = 16; // data bytes a record: 16 or 32
};

class TImageExport {
public:
    // "bin", "ihex", "srec" or "carray".
    static bool ParseFormat(std::string_view name, TExportFormat& format);
    static std::string Text(const THexFileData& image, const std::vector<TAddressRange>& ranges,
                            const TExportOptions& options);
};
