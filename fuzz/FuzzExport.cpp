// Builds an image from arbitrary bytes taken as compiler output and exports
// ranges of it in every format: Intel HEX and S-records read back to exactly
// the bytes asked (the written ones, or all of them with a fill), and the
// binary holds each byte of the span as the image or the fill gives it. The
// Intel HEX goes through x19list's -o path into a file of a folder of its own:
// the file holds the text, and nothing else is left in the folder.
//
// Input: a byte of options (fill, record size), a byte with the number of
// ranges (at most 8), each range as 3 + 3 bytes (first, last; low byte first),
// then the compiler output file.

#include "FuzzParts.h"

#include "ErrorReport.h"
#include "FileIdentity.h"
#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "HexFileData.h"
#include "ImageExport.h"
#include "MemoryStream.h"
#include "MemoryWindow.h"
#include "OutputFile.h"
#include "RecordReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

std::uint32_t TakeAddress(TFuzzInput& input) {
    std::uint32_t value = input.TakeByte();
    value |= std::uint32_t{input.TakeByte()} << 8;
    value |= std::uint32_t{input.TakeByte()} << 16;
    return value & MemoryWindow::Last;
}

bool Asked(const std::vector<TAddressRange>& ranges, std::uint32_t address) {
    for (const TAddressRange& r : ranges)
        if (address >= r.First && address <= r.Last)
            return true;
    return false;
}

// The written bytes of the ranges; with a fill, every byte, unwritten ones as the fill.
FUZZ_NO_COVERAGE std::map<std::uint32_t, std::uint8_t> Expected(const THexFileData& image,
                                                                const std::vector<TAddressRange>& ranges,
                                                                std::optional<std::uint8_t> fill) {
    std::map<std::uint32_t, std::uint8_t> bytes;
    for (const TAddressRange& r : ranges) {
        for (std::uint64_t a = r.First; a <= r.Last; ++a) {
            const auto address = static_cast<std::uint32_t>(a);
            if (image.IsWritten(address))
                bytes[address] = image.GetByte(address);
            else if (fill)
                bytes[address] = *fill;
        }
    }
    return bytes;
}

FUZZ_NO_COVERAGE void CheckBinary(const THexFileData& image, const std::vector<TAddressRange>& ranges,
                                  const std::string& binary, std::uint8_t fill) {
    std::uint32_t first = MemoryWindow::Last;
    std::uint32_t last = 0;
    for (const TAddressRange& r : ranges) {
        first = std::min(first, r.First);
        last = std::max(last, r.Last);
    }
    FUZZ_CHECK(binary.size() == (ranges.empty() ? 0 : last - first + 1));
    for (std::size_t i = 0; i < binary.size(); ++i) {
        const auto a = static_cast<std::uint32_t>(first + i);
        const bool held = Asked(ranges, a) && image.IsWritten(a);
        FUZZ_CHECK(static_cast<std::uint8_t>(binary[i]) == (held ? image.GetByte(a) : fill));
    }
}

FUZZ_NO_COVERAGE void CheckWrittenFile(const std::string& text) {
    const std::filesystem::path& folder = TFuzzFolder::Path("export-fuzz-");
    const std::filesystem::path path = folder / "export.hex";
    TOutputFile out;
    FUZZ_CHECK(out.Open(path.string(), TFileIdentity()) == TOutputFile::TOpened::Ready);
    FUZZ_CHECK(out.Write(text));
    std::ifstream file(path, std::ios::binary);
    FUZZ_CHECK(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()) == text);
    FUZZ_CHECK(TFuzzFolder::EntryCount(folder) == 1);
}

} // namespace

void FuzzExport(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const std::uint8_t flags = input.TakeByte();
    const std::optional<std::uint8_t> fill =
        (flags & 1) != 0 ? std::optional<std::uint8_t>(input.TakeByte()) : std::nullopt;
    const unsigned recordBytes = (flags & 2) != 0 ? 32 : 16;
    std::vector<TAddressRange> ranges(input.TakeByte() % 9);
    for (TAddressRange& r : ranges) {
        r.First = TakeAddress(input);
        r.Last = TakeAddress(input);
        if (r.Last < r.First)
            std::swap(r.First, r.Last);
    }
    THexFileData image(MemoryWindow::First, MemoryWindow::Last, 0);
    TMemoryStream stream;
    stream.Assign(input.TakeRest());
    TErrorReport::TScope quiet([](const TErrorReport::TShown&) {});
    try {
        image.Read(stream, MemoryWindow::SectionName);
    } catch (const E_ErrorStr&) {
        return; // no section: nothing to export
    }
    for (const TExportFormat format : {TExportFormat::IntelHex, TExportFormat::SRecord}) {
        TRecordReader reader;
        const std::string text = TImageExport::Text(image, ranges, {format, fill, recordBytes});
        FUZZ_CHECK(reader.Read(text));
        FUZZ_CHECK(reader.Bytes() == Expected(image, ranges, fill));
        if (format == TExportFormat::IntelHex)
            CheckWrittenFile(text);
    }
    CheckBinary(image, ranges, TImageExport::Text(image, ranges, {TExportFormat::Binary, fill, recordBytes}),
                fill.value_or(0xFF));
}
