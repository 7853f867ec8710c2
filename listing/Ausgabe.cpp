/*
 * Passes listing lines to the memo, directly or through a squeeze, and renders image bytes as dump
 * lines. Dump sends its title, its byte lines and the closing blank through Zeile as well, so the
 * path is chosen in one place. SetOptions decides both that path and what a dump cell shows.
 */
#include "Ausgabe.h"

#include "Cp1252.h"
#include "DumpLayout.h"
#include "LineFormat.h"

namespace {

constexpr std::uint32_t BytesPerLine = TDumpLayout::BytesPerLine;

// A byte as a Windows-1252 character; '.' for control characters and unassigned codes.
char DumpChar(std::uint8_t value) {
    return value < 0x20 || value == 0x7F || TCp1252::IsUndefined(value) ? '.' : static_cast<char>(value);
}

} // namespace

TAusgabe::TAusgabe(TMemo* memo) : Memo(memo) {
    if (Memo != nullptr)
        Memo->Clear();
    // Covers the longest dump line: 6 address digits, ':', 24 for the cells, 2 blanks and 8
    // characters make 41.
    Line.reserve(64);
}

TAusgabe::~TAusgabe() = default;

void TAusgabe::SetOptions(const TListingOptions& options) {
    Opts = options;
    // A squeeze already in place is kept, so setting the options again does not lose its open run.
    if (Opts.Squeeze && !Squeeze)
        Squeeze = std::make_unique<TLineSqueeze>(Memo);
    else if (!Opts.Squeeze)
        Squeeze.reset();
}

void TAusgabe::Zeile(std::string_view text, const TLineInfo& info) {
    if (Squeeze)
        Squeeze->Add(text, info);
    else if (Memo != nullptr)
        Memo->Append(text, info);
}

void TAusgabe::Finish() {
    if (Squeeze)
        Squeeze->Finish();
}

void TAusgabe::Dump(std::string_view title, const THexFileData& data, std::uint32_t dwStart,
                    std::uint32_t dwEnd) {
    Zeile(title, TLineInfo::Of(TLineInfo::TKind::Title));
    // dwEnd is inclusive: 0x70000 to 0x7122F is 0x1230 bytes, or 582 lines. Counting down the
    // bytes, rather than comparing addresses, also ends properly for a range that reaches
    // 0xFFFFFFFF.
    std::uint32_t remaining = dwEnd - dwStart + 1;
    std::uint32_t dwAddr = dwStart;
    while (remaining != 0) {
        const std::uint32_t n = remaining < BytesPerLine ? remaining : BytesPerLine;
        remaining -= n;
        const TLineInfo info = TLineInfo::Of(TLineInfo::TKind::Dump, dwAddr, n);
        Line.clear();
        LineFormat::AppendAddress(Line, dwAddr);
        Line += ':';
        AppendFields(data, dwAddr, n);
        dwAddr += n;
        Zeile(Line, info);
    }
    Zeile({}, TLineInfo::Of(TLineInfo::TKind::Blank));
}

// The byte fields as the options want them, padded to eight, then the characters, put
// together before they go into the line at once.
void TAusgabe::AppendFields(const THexFileData& data, std::uint32_t dwAddr, std::uint32_t count) {
    const std::uint32_t n = count < BytesPerLine ? count : BytesPerLine;
    char fields[TDumpLayout::CellWidth * BytesPerLine + 2 + BytesPerLine];
    std::uint8_t values[BytesPerLine];
    bool shown[BytesPerLine];
    // Tests the whole line once, by subtraction so that no sum can overflow; inside the window the
    // bytes then come straight from the buffer.
    const bool inWindow = data.HasData() && dwAddr >= data.AddrStart() &&
                          dwAddr - data.AddrStart() < data.BufferSize() &&
                          n <= data.BufferSize() - (dwAddr - data.AddrStart());
    for (std::uint32_t i = 0; i < n; ++i) { // a read outside the window reports through GetByte
        values[i] = inWindow ? data.Data()[dwAddr - data.AddrStart() + i] : data.GetByte(dwAddr + i);
        shown[i] = !Opts.Gaps || data.IsWritten(dwAddr + i);
    }
    char* q = fields;
    for (std::uint32_t i = 0; i < n; ++i, q += 3) {
        q[0] = ' ';
        q[1] = shown[i] ? LineFormat::HexDigits[values[i] >> 4] : '-';
        q[2] = shown[i] ? LineFormat::HexDigits[values[i] & 0xF] : '-';
    }
    // A short line gets blank cells, so its characters still begin at column 33: three bytes are
    // followed by 15 blanks here.
    for (std::uint32_t i = n; i < BytesPerLine; ++i, q += 3)
        q[0] = q[1] = q[2] = ' ';
    if (Opts.Chars) {
        *q++ = ' ';
        *q++ = ' ';
        // An unwritten byte leaves a blank, which keeps it apart from the '.' of a control
        // character.
        for (std::uint32_t i = 0; i < n; ++i)
            *q++ = shown[i] ? DumpChar(values[i]) : ' ';
    }
    Line.append(fields, static_cast<std::size_t>(q - fields));
}
