#pragma once

#include "Ausgabe.h"
#include "HexFileData.h"
#include "MemoryMap.h"
#include "TableReader.h"

#include <cstdint>
#include <string>
#include <string_view>

// The lister of the KD358 user software: one listing operation per area of
// the memory map (MemoryMap.h), each writing its lines through TAusgabe.
//
//   TUser user(&ausgabe);
//   user.ObjektTabelle(image, /*dump*/ true);
//
// With the gaps option of the TAusgabe (ListingOptions.h) a table entry that covers a byte
// no record wrote gains " (unwritten)"; its value stays as read.
//
// All values are read little-endian through THexFileData::GetByte; a read
// outside the image window raises E_ErrorStr and ends the listing.
class TUser {
public:
    explicit TUser(TAusgabe* ausgabe);

    // Read at the running address and move it on by 1, 2 or 4 bytes.
    std::uint8_t NextByte(const THexFileData& data, std::uint32_t& dwAddr);
    std::uint16_t NextWord(const THexFileData& data, std::uint32_t& dwAddr);
    std::uint32_t NextDWord(const THexFileData& data, std::uint32_t& dwAddr);

    void GeraeteParameter(const THexFileData& data);
    void AdressTabelle(const THexFileData& data, bool dump);
    void ObjektTabelle(const THexFileData& data, bool dump);
    void VerbindungsTabelle(const THexFileData& data, bool dump);
    void ZeilenParameter(const THexFileData& data);
    void SeitenParameter(const THexFileData& data);
    void TastenParameter(const THexFileData& data);
    void GrenzwertParameter(const THexFileData& data);
    void AlarmParameter(const THexFileData& data);
    void Zeitglieder(const THexFileData& data);
    void Verknuepfungen(const THexFileData& data);
    void Multiplexer(const THexFileData& data);
    void TexteFormat(const THexFileData& data, bool dump);
    void TexteAllg(const THexFileData& data, bool dump);
    void UserTexte(const THexFileData& data, bool dump);
    void CharTab(const THexFileData& data, bool dump);
    void Texte5(const THexFileData& data, bool dump);
    void Bitmaps1(const THexFileData& data);
    void Bitmaps2(const THexFileData& data);
    void Systemfunktionen(const THexFileData& data);
    void UserData(const THexFileData& data);
    // Any range of the image as a dump titled "Bereich 020000-0201FF".
    void Bereich(const THexFileData& data, const TAddressRange& range);

    // Legend line, then one line per stored text from dwFirst on (texts end at 0x00 or 0xFF).
    void TextTabelle(const THexFileData& data, std::string_view title, std::uint32_t dwFirst,
                     std::uint32_t dwLast);

private:
    void DumpArea(const THexFileData& data, const TAreaBounds& area);
    void BusTabelle(const THexFileData& data, const TAreaBounds& area, TTableReader::TBusTable kind,
                    bool dump);
    static void BusEntry(const TTableReader::TBusEntry& entry, TTableReader::TBusTable kind,
                         std::string& line, TLineInfo& info);
    void TextTable(const THexFileData& data, const TAreaBounds& area, bool dump);
    void MarkUnwritten(const THexFileData& data, std::string& line, TLineInfo& info) const;

    TAusgabe* Ausgabe;
};
