/*
 * Renders the runs of a selection as Intel HEX by cutting each into records and fetching their
 * bytes through AppendBytes. The upper address half last announced carries over from run to run,
 * so an address record appears only when it changes.
 */
#include "IntelHexWriter.h"

#include "RecordText.h"

#include <algorithm>

std::string TIntelHexWriter::Write(const TExportSelection& selection, unsigned recordBytes) {
    std::string out;
    std::uint64_t bytesOut = 0;
    for (const TAddressRange& run : selection.Runs())
        bytesOut += run.Size();
    out.reserve(static_cast<std::size_t>(bytesOut * 2 + (bytesOut / recordBytes + 2) * 16));
    std::uint32_t upper = 0;
    std::vector<std::uint8_t> bytes;
    for (const TAddressRange& run : selection.Runs()) {
        // The address is 64 bits wide so that it can pass a run.Last of 0xFFFFFFFF and end the
        // loop.
        for (std::uint64_t address = run.First; address <= run.Last;) {
            if ((address >> 16) != upper) {
                upper = static_cast<std::uint32_t>(address >> 16);
                const std::uint8_t base[] = {static_cast<std::uint8_t>(upper >> 8),
                                             static_cast<std::uint8_t>(upper)};
                TRecordText::AppendIntel(out, 0x04, 0, base, 2);
            }
            // With 16-byte records, 0x1FFF8 gets only 8 bytes; the next record starts at 0x20000,
            // after an address record holding 00 02.
            const std::uint64_t toBoundary = 0x10000 - (address & 0xFFFF);
            const auto count = static_cast<std::uint32_t>(
                std::min<std::uint64_t>({recordBytes, run.Last - address + 1, toBoundary}));
            bytes.clear();
            selection.AppendBytes(
                {static_cast<std::uint32_t>(address), static_cast<std::uint32_t>(address + count - 1)},
                bytes);
            TRecordText::AppendIntel(out, 0x00, static_cast<std::uint16_t>(address), bytes.data(), count);
            address += count;
        }
    }
    TRecordText::AppendIntel(out, 0x01, 0, nullptr, 0);
    return out;
}
