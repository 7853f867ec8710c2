/*
 * Writes the areas of the user software image as listing lines through an output object that it
 * does not own. Plain areas become dumps; bus and text tables can get a dump first and then one
 * line per entry that the table reader hands to a callback. Each entry line is built in the same
 * order: address and values, then the mark for unwritten bytes, then output together with a record
 * of the bytes it covers.
 */
#include "User.h"

#include "LineFormat.h"

namespace {

// The byte AC is the not sign in Windows-1252; legend and replacement character must stay the
// same, or the legend explains the wrong sign.
constexpr char TextLegend[] = " ('\xAC' = <SPACE>)";
constexpr char VisibleBlank = '\xAC';

void AppendHexField(std::string& line, std::uint32_t value, int digits) {
    line += " 0x";
    LineFormat::AppendHex(line, value, digits);
}

// " Adresse-0007:" and the like: the entry's label and its number, whose place the record keeps.
void AppendEntryLabel(std::string& line, const char* label, std::uint32_t number, TLineInfo& info) {
    line += label;
    // The number's columns form a half-open range: after a six-digit address, the label of an
    // address entry puts the start at 15 and a four-digit number ends at 19. Both must fit a byte.
    info.NumberAt = static_cast<std::uint8_t>(line.size());
    LineFormat::AppendDec(line, number, 4);
    info.NumberEnd = static_cast<std::uint8_t>(line.size());
    line += ':';
}

} // namespace

TUser::TUser(TAusgabe* ausgabe) : Ausgabe(ausgabe) {}

// The address moves on before the read is made, so it is already one further if the read raises an
// error.
std::uint8_t TUser::NextByte(const THexFileData& data, std::uint32_t& dwAddr) {
    return data.GetByte(dwAddr++);
}

std::uint16_t TUser::NextWord(const THexFileData& data, std::uint32_t& dwAddr) {
    // Two statements fix the order of the reads, which the operands of one expression would not:
    // bytes 34 12 give 0x1234.
    const std::uint16_t low = NextByte(data, dwAddr);
    const std::uint16_t high = NextByte(data, dwAddr);
    return static_cast<std::uint16_t>(low | high << 8);
}

std::uint32_t TUser::NextDWord(const THexFileData& data, std::uint32_t& dwAddr) {
    // Low word first, so bytes 78 56 34 12 give 0x12345678 and the address has moved by 4.
    const std::uint32_t low = NextWord(data, dwAddr);
    const std::uint32_t high = NextWord(data, dwAddr);
    return low | high << 16;
}

void TUser::DumpArea(const THexFileData& data, const TAreaBounds& area) {
    Ausgabe->Dump(area.Title, data, area.First, area.Last);
}

void TUser::GeraeteParameter(const THexFileData& data) {
    DumpArea(data, MemoryMap::GeraeteParameter);
}
void TUser::ZeilenParameter(const THexFileData& data) {
    DumpArea(data, MemoryMap::ZeilenParameter);
}
void TUser::SeitenParameter(const THexFileData& data) {
    DumpArea(data, MemoryMap::SeitenParameter);
}
void TUser::TastenParameter(const THexFileData& data) {
    DumpArea(data, MemoryMap::TastenParameter);
}
void TUser::GrenzwertParameter(const THexFileData& data) {
    DumpArea(data, MemoryMap::GrenzwertParameter);
}
void TUser::AlarmParameter(const THexFileData& data) {
    DumpArea(data, MemoryMap::AlarmParameter);
}
void TUser::Zeitglieder(const THexFileData& data) {
    DumpArea(data, MemoryMap::Zeitglieder);
}
void TUser::Verknuepfungen(const THexFileData& data) {
    DumpArea(data, MemoryMap::Verknuepfungen);
}
void TUser::Multiplexer(const THexFileData& data) {
    DumpArea(data, MemoryMap::Multiplexer);
}
void TUser::Bitmaps1(const THexFileData& data) {
    DumpArea(data, MemoryMap::Bitmaps1);
}
void TUser::Bitmaps2(const THexFileData& data) {
    DumpArea(data, MemoryMap::Bitmaps2);
}
void TUser::Systemfunktionen(const THexFileData& data) {
    DumpArea(data, MemoryMap::Systemfunktionen);
}
void TUser::UserData(const THexFileData& data) {
    DumpArea(data, MemoryMap::UserData);
}

void TUser::Bereich(const THexFileData& data, const TAddressRange& range) {
    Ausgabe->Dump("Bereich " + range.Text(), data, range.First, range.Last);
}

void TUser::AdressTabelle(const THexFileData& data, bool dump) {
    BusTabelle(data, MemoryMap::AdressTabelle, TTableReader::TBusTable::Adressen, dump);
}

void TUser::ObjektTabelle(const THexFileData& data, bool dump) {
    BusTabelle(data, MemoryMap::ObjektTabelle, TTableReader::TBusTable::Objekte, dump);
}

void TUser::VerbindungsTabelle(const THexFileData& data, bool dump) {
    BusTabelle(data, MemoryMap::VerbindungsTabelle, TTableReader::TBusTable::Verbindungen, dump);
}

// Count line, then one entry line per slot up to the area's end, whatever the count says.
void TUser::BusTabelle(const THexFileData& data, const TAreaBounds& area, TTableReader::TBusTable kind,
                       bool dump) {
    if (dump)
        Ausgabe->Dump(area.Title, data, area.First, area.Last);
    Ausgabe->Zeile(area.Title, TLineInfo::Of(TLineInfo::TKind::Title));
    std::string line;
    LineFormat::AppendAddress(line, area.First);
    line += " Anzahl: ";
    LineFormat::AppendDec(line, TTableReader::Count(data, area), 1);
    // The count is a 16-bit word, so this line's record covers the area's first two bytes and the
    // mark is tested on just those.
    TLineInfo info = TLineInfo::Of(TLineInfo::TKind::Entry, area.First, 2);
    MarkUnwritten(data, line, info);
    Ausgabe->Zeile(line, info);
    // The callback reuses the line and info of this call by reference, so it must not be kept
    // after the call returns.
    TTableReader::BusEntries(data, area, kind, [&](const TTableReader::TBusEntry& entry) {
        // Both ends are inclusive, hence the 1. A last slot that runs past the area keeps its full
        // length here, so its bytes beyond the end count for the mark too.
        info = TLineInfo::Of(TLineInfo::TKind::Entry, entry.First, entry.Last - entry.First + 1);
        BusEntry(entry, kind, line, info);
        MarkUnwritten(data, line, info);
        Ausgabe->Zeile(line, info);
    });
}

// With the gaps option, an entry that covers a byte no record wrote says so.
void TUser::MarkUnwritten(const THexFileData& data, std::string& line, TLineInfo& info) const {
    // The record must already hold its address and count. An entry of 4 bytes with 3 written gets
    // the mark, one with all 4 does not; the note tells the same to readers of the record.
    if (Ausgabe->Options().Gaps && data.CountWritten(info.Address, info.Last()) != info.Count) {
        line += TLineInfo::UnwrittenText;
        info.Note = TLineInfo::TNote::Unwritten;
    }
}

void TUser::BusEntry(const TTableReader::TBusEntry& entry, TTableReader::TBusTable kind, std::string& line,
                     TLineInfo& info) {
    line.clear();
    LineFormat::AppendAddress(line, entry.First);
    switch (kind) {
    case TTableReader::TBusTable::Adressen:
        AppendEntryLabel(line, " Adresse-", entry.Number, info);
        AppendHexField(line, entry.Values[0], 4);
        break;
    case TTableReader::TBusTable::Objekte:
        AppendEntryLabel(line, " Object-", entry.Number, info);
        AppendHexField(line, entry.Values[0], 4);
        AppendHexField(line, entry.Values[1], 2);
        AppendHexField(line, entry.Values[2], 2);
        AppendHexField(line, entry.Values[3], 8);
        break;
    case TTableReader::TBusTable::Verbindungen:
        AppendEntryLabel(line, " Pos-", entry.Number, info);
        AppendHexField(line, entry.Values[0], 4);
        AppendHexField(line, entry.Values[1], 4);
        line += ' ';
        break;
    }
}

void TUser::TexteFormat(const THexFileData& data, bool dump) {
    TextTable(data, MemoryMap::TexteFormat, dump);
}
void TUser::TexteAllg(const THexFileData& data, bool dump) {
    TextTable(data, MemoryMap::TexteAllg, dump);
}
void TUser::UserTexte(const THexFileData& data, bool dump) {
    TextTable(data, MemoryMap::UserTexte, dump);
}

// The character table is a plain dump, whatever the flag says.
void TUser::CharTab(const THexFileData& data, bool /*dump*/) {
    DumpArea(data, MemoryMap::CharTab);
}

// "Texte 5 Byte" has no area and lists nothing.
void TUser::Texte5(const THexFileData& /*data*/, bool /*dump*/) {}

void TUser::TextTable(const THexFileData& data, const TAreaBounds& area, bool dump) {
    if (dump)
        Ausgabe->Dump(area.Title, data, area.First, area.Last);
    TextTabelle(data, area.Title, area.First, area.Last);
}

// A text runs to its terminator (0x00 or 0xFF) even past dwLast; a text ended
// by 0xFF with nothing before it writes no line.
void TUser::TextTabelle(const THexFileData& data, std::string_view title, std::uint32_t dwFirst,
                        std::uint32_t dwLast) {
    std::string line(title);
    line += TextLegend;
    Ausgabe->Zeile(line, TLineInfo::Of(TLineInfo::TKind::Title));
    TTableReader::Texts(data, dwFirst, dwLast, [&](const TTableReader::TTextEntry& text) {
        line.clear();
        LineFormat::AppendAddress(line, text.First);
        line += ": ";
        // One character replaces one character, so the columns after the address still map to the
        // bytes of the text, as TListingIndex::ByteAt counts them.
        for (const char c : text.Text)
            line += c == ' ' ? VisibleBlank : c;
        // The count includes the terminator: AB at 040000 ends at 040002 and covers 3 bytes, and
        // an empty text ended by 0x00 still covers 1.
        TLineInfo info = TLineInfo::Of(TLineInfo::TKind::Text, text.First, text.Last - text.First + 1);
        MarkUnwritten(data, line, info);
        Ausgabe->Zeile(line, info);
    });
}
