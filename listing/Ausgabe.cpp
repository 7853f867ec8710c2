#include "Ausgabe.h"

#include "LineFormat.h"

namespace {

constexpr std::uint32_t BytesPerLine = 8;

void AppendByte(std::string& line, std::uint8_t value) {
    const char field[3] = {' ', LineFormat::HexDigits[value >> 4], LineFormat::HexDigits[value & 0xF]};
    line.append(field, 3);
}

// A byte as a Windows-1252 character; '.' for control characters and unassigned codes.
char DumpChar(std::uint8_t value) {
    const bool unassigned = value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
    return value < 0x20 || value == 0x7F || unassigned ? '.' : static_cast<char>(value);
}

} // namespace

TAusgabe::TAusgabe(TMemo* memo) : Memo(memo) {
    if (Memo != nullptr)
        Memo->Clear();
    Line.reserve(64);
}

TAusgabe::~TAusgabe() = default;

void TAusgabe::SetOptions(const TListingOptions& options) {
    Opts = options;
    if (Opts.Squeeze && !Squeeze)
        Squeeze = std::make_unique<TLineSqueeze>(Memo);
    else if (!Opts.Squeeze)
        Squeeze.reset();
}

void TAusgabe::Zeile(std::string_view text) {
    if (Squeeze)
        Squeeze->Add(text);
    else if (Memo != nullptr)
        Memo->Append(text);
}

void TAusgabe::Finish() {
    if (Squeeze)
        Squeeze->Finish();
}

void TAusgabe::Dump(std::string_view title, const THexFileData& data, std::uint32_t dwStart,
                    std::uint32_t dwEnd) {
    Zeile(title);
    const bool plain = !Opts.Chars && !Opts.Gaps;
    std::uint32_t remaining = dwEnd - dwStart + 1;
    std::uint32_t dwAddr = dwStart;
    while (remaining != 0) {
        const std::uint32_t n = remaining < BytesPerLine ? remaining : BytesPerLine;
        remaining -= n;
        Line.clear();
        LineFormat::AppendAddress(Line, dwAddr);
        Line += ':';
        if (plain) {
            for (std::uint32_t i = 0; i < n; ++i)
                AppendByte(Line, data.GetByte(dwAddr++));
            Line.append(std::size_t{3} * (BytesPerLine - n), ' ');
        } else {
            AppendFields(data, dwAddr, n);
            dwAddr += n;
        }
        Zeile(Line);
    }
    Zeile({});
}

// The byte fields as the options want them, then the characters.
void TAusgabe::AppendFields(const THexFileData& data, std::uint32_t dwAddr, std::uint32_t n) {
    char chars[BytesPerLine];
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint8_t value = data.GetByte(dwAddr + i);
        if (Opts.Gaps && !data.IsWritten(dwAddr + i)) {
            Line += " --";
            chars[i] = ' ';
        } else {
            AppendByte(Line, value);
            chars[i] = DumpChar(value);
        }
    }
    Line.append(std::size_t{3} * (BytesPerLine - n), ' ');
    if (Opts.Chars) {
        Line += "  ";
        Line.append(chars, n);
    }
}
