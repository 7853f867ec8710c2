#pragma once

#include "HexFileData.h"
#include "MemoryMap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The entries of the bus tables and the text tables, read from the image slot by slot:
// what their listing lines show, as values (the listing and the JSON form both use it).
//
//   std::uint16_t n = TTableReader::Count(image, MemoryMap::AdressTabelle);
//   TTableReader::BusEntries(image, MemoryMap::AdressTabelle, TTableReader::TBusTable::Adressen,
//                            [](const TTableReader::TBusEntry& e) { use(e.First, e.Values[0]); });
//   TTableReader::Texts(image, 0x40000, 0x4FFFF, [](const TTableReader::TTextEntry& t) { use(t.Text); });
//
// Reads go through THexFileData::GetByte: a read outside the image window raises E_ErrorStr.
class TTableReader {
public:
    enum class TBusTable { Adressen, Objekte, Verbindungen };

    struct TBusEntry {
        std::uint32_t First;  // the slot's first byte
        std::uint32_t Last;   // its last byte (the last slots run past their area)
        std::uint32_t Number; // slot number from 0
        // Adressen: the address; Objekte: fields 1 to 4; Verbindungen: values 1 and 2.
        std::array<std::uint32_t, 4> Values;
    };
    struct TTextEntry {
        std::uint32_t First;
        std::uint32_t Last;      // the terminator (0x00 or 0xFF)
        const std::string& Text; // Windows-1252 bytes before the terminator
    };

    static std::uint16_t Count(const THexFileData& data, const TAreaBounds& area);
    // Every slot from after the count up to the area's end, whatever the count says.
    static void BusEntries(const THexFileData& data, const TAreaBounds& area, TBusTable kind,
                           const std::function<void(const TBusEntry&)>& take);
    // Every text from dwFirst while a text starts before dwLast; a text runs to its terminator
    // even past dwLast; a text ended by 0xFF with nothing before it is skipped.
    static void Texts(const THexFileData& data, std::uint32_t dwFirst, std::uint32_t dwLast,
                      const std::function<void(const TTextEntry&)>& take);
};
