#include "Ausgabe.h"

#include "LineFormat.h"

namespace {

constexpr std::uint32_t BytesPerLine = 8;

void AppendByte(std::string& line, std::uint8_t value) {
    const char field[3] = {' ', LineFormat::HexDigits[value >> 4], LineFormat::HexDigits[value & 0xF]};
    line.append(field, 3);
}

} // namespace

TAusgabe::TAusgabe(TMemo* memo) : Memo(memo) {
    if (Memo != nullptr)
        Memo->Clear();
    Line.reserve(64);
}

void TAusgabe::Zeile(std::string_view text) {
    if (Memo != nullptr)
        Memo->Append(text);
}

void TAusgabe::Dump(std::string_view title, THexFileData& data, std::uint32_t dwStart, std::uint32_t dwEnd) {
    Zeile(title);
    std::uint32_t remaining = dwEnd - dwStart + 1;
    std::uint32_t dwAddr = dwStart;
    while (remaining != 0) {
        const std::uint32_t n = remaining < BytesPerLine ? remaining : BytesPerLine;
        remaining -= n;
        Line.clear();
        LineFormat::AppendAddress(Line, dwAddr);
        Line += ':';
        for (std::uint32_t i = 0; i < n; ++i)
            AppendByte(Line, data.GetByte(dwAddr++));
        Line.append(3 * (BytesPerLine - n), ' ');
        Zeile(Line);
    }
    Zeile({});
}
