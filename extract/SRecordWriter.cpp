/*
 * Renders the runs of a selection as S-records. One address width is chosen up front from the
 * highest address and fixes the data and end record types for the whole output. The runs are then
 * cut into records, which are counted for the S5 line before the end record closes the text.
 */
#include "SRecordWriter.h"

#include "RecordText.h"

#include <algorithm>
#include <cstring>

std::string TSRecordWriter::Write(const TExportSelection& selection, unsigned recordBytes) {
    // Runs ascend, so the last one holds the highest address. With no runs the output is a header,
    // a zero count and an S9.
    const std::uint32_t highest = selection.Runs().empty() ? 0 : selection.Runs().back().Last;
    const unsigned addressBytes = highest <= 0xFFFF ? 2 : highest <= 0xFFFFFF ? 3 : 4;
    // A highest address of 0x2FFFF needs 3 bytes, which gives data type '2' and end type '8'.
    const char dataType = static_cast<char>('0' + addressBytes - 1); // S1, S2, S3
    const char endType = static_cast<char>('0' + 11 - addressBytes); // S9, S8, S7
    std::string out;
    std::uint64_t bytesOut = 0;
    for (const TAddressRange& run : selection.Runs())
        bytesOut += run.Size();
    out.reserve(static_cast<std::size_t>(bytesOut * 2 + (bytesOut / recordBytes + 4) * 18));
    TRecordText::AppendS(out, '0', 0, 2, reinterpret_cast<const std::uint8_t*>(Header), std::strlen(Header));
    std::size_t records = 0;
    std::vector<std::uint8_t> bytes;
    for (const TAddressRange& run : selection.Runs()) {
        for (std::uint64_t address = run.First; address <= run.Last; ++records) {
            const auto count =
                static_cast<std::uint32_t>(std::min<std::uint64_t>(recordBytes, run.Last - address + 1));
            bytes.clear();
            selection.AppendBytes(
                {static_cast<std::uint32_t>(address), static_cast<std::uint32_t>(address + count - 1)},
                bytes);
            TRecordText::AppendS(out, dataType, static_cast<std::uint32_t>(address), addressBytes,
                                 bytes.data(), count);
            address += count;
        }
    }
    // An S5 holds a 16-bit count; a 512 KiB window in 16-byte records stays below it.
    if (records <= 0xFFFF)
        TRecordText::AppendS(out, '5', static_cast<std::uint32_t>(records), 2, nullptr, 0);
    // The end record carries address 0, in as many bytes as the data records use.
    TRecordText::AppendS(out, endType, 0, addressBytes, nullptr, 0);
    return out;
}
