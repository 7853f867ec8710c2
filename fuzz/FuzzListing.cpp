// The listings alone: the input's first byte picks a row of the area table, the
// second the dump flag and how far before the area's first address the rest of
// the input is placed into the image. The listing must end normally or on a read
// past the window with exactly that report, every line, as x19list writes it
// in UTF-8, must hold no control character, and each line's record must say what
// the line shows: its address first, a dump line's cells the image's bytes.

#include "FuzzParts.h"
#include "ListingEnd.h"

#include "AreaTable.h"
#include "Ausgabe.h"
#include "DumpLayout.h"
#include "FuzzCheck.h"
#include "HexFileData.h"
#include "Memo.h"
#include "ReportLog.h"
#include "TextEncoder.h"
#include "User.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char Digits[] = "0123456789ABCDEF";

void AppendByte(std::string& text, std::uint8_t value, std::uint8_t& sum) {
    text += Digits[value >> 4];
    text += Digits[value & 0xF];
    sum = static_cast<std::uint8_t>(sum + value);
}

void AppendRecord(std::string& text, std::uint8_t type, std::uint16_t offset, const std::uint8_t* bytes,
                  std::size_t count) {
    std::uint8_t sum = 0;
    text += ':';
    AppendByte(text, static_cast<std::uint8_t>(count), sum);
    AppendByte(text, static_cast<std::uint8_t>(offset >> 8), sum);
    AppendByte(text, static_cast<std::uint8_t>(offset), sum);
    AppendByte(text, type, sum);
    for (std::size_t i = 0; i < count; ++i)
        AppendByte(text, bytes[i], sum);
    std::uint8_t ignored = 0;
    AppendByte(text, static_cast<std::uint8_t>(0xFF - sum), ignored);
    text += '\n';
}

// Intel HEX records that put the bytes at dwAddr (cut at the window's end).
std::string Records(std::uint32_t dwAddr, const std::uint8_t* bytes, std::size_t count) {
    std::string text;
    std::uint32_t segment = 0xFFFFFFFF;
    for (std::size_t i = 0; i < count && dwAddr <= 0x7FFFF;) {
        if (dwAddr >> 16 != segment) {
            segment = dwAddr >> 16;
            const std::uint8_t paragraph[2] = {static_cast<std::uint8_t>(segment << 4), 0x00};
            AppendRecord(text, 0x02, 0, paragraph, 2);
        }
        std::size_t n = count - i < 32 ? count - i : 32;
        n = n < 0x10000 - (dwAddr & 0xFFFF) ? n : 0x10000 - (dwAddr & 0xFFFF);
        AppendRecord(text, 0x00, static_cast<std::uint16_t>(dwAddr), bytes + i, n);
        i += n;
        dwAddr += static_cast<std::uint32_t>(n);
    }
    return text;
}

// Every line, as x19list writes it in UTF-8, is checked as it is made.
void CheckTerminalSafe(std::string_view line) {
    static const TTextEncoder encoder(TEncoding::Utf8);
    static std::string out;
    out.clear();
    encoder.AppendLine(out, line);
    for (const char c : out)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
}

void CheckRecord(std::string_view line, const TLineInfo& info, const THexFileData& image) {
    if (!info.Addressed())
        return;
    FUZZ_CHECK(info.Count >= 1);
    FUZZ_CHECK(info.Address >= image.AddrStart() && info.Last() - image.AddrStart() < image.BufferSize());
    for (std::size_t i = 0; i < TDumpLayout::AddressDigits; ++i)
        FUZZ_CHECK(line.size() > i && line[i] == Digits[(info.Address >> (4 * (5 - i))) & 0xF]);
    if (info.Kind != TLineInfo::TKind::Dump)
        return;
    FUZZ_CHECK(info.Count <= TDumpLayout::BytesPerLine && line[TDumpLayout::AddressDigits] == ':');
    for (std::uint32_t i = 0; i < info.Count; ++i) {
        const std::size_t at = TDumpLayout::CellColumn(i);
        const std::uint8_t value = image.Data()[info.Address - image.AddrStart() + i];
        FUZZ_CHECK(line.size() >= at + 2 && line[at] == Digits[value >> 4] &&
                   line[at + 1] == Digits[value & 0xF]);
    }
}

std::size_t List(const TAreaRow& row, bool dump, const THexFileData& image, TReportLog& log) {
    TMemo memo;
    std::size_t lines = 0;
    memo.SetLineHandler([&lines, &image](std::string_view line, const TLineInfo& info) {
        CheckTerminalSafe(line);
        CheckRecord(line, info, image);
        ++lines;
    });
    TAusgabe ausgabe(&memo);
    TUser user(&ausgabe);
    ListArea(row, dump, user, image, log);
    return lines;
}

} // namespace

void FuzzListing(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return;
    const TAreaRow& row = AreaTable[data[0] % AreaTable.size()];
    const bool dump = (data[1] & 1) != 0;
    const std::uint32_t first = row.Area != nullptr ? row.Area->First : 0x20000;
    const std::uint32_t before = data[1] >> 1;
    TMemoryStream stream;
    stream.Assign(Records(first - before, data + 2, size - 2));
    static THexFileData image(0, 0x7FFFF, 0);
    TReportLog log;
    FUZZ_CHECK(image.Read(stream, ""));
    FUZZ_CHECK(log.Count() == 0);
    FUZZ_CHECK(List(row, dump, image, log) > 0 || row.Area == nullptr);
}
