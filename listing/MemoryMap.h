/*
 * Gives the listing code its areas as compile-time constants, each a title with inclusive bounds,
 * so that dumps and table readers take the same limits from one place.
 */
#pragma once

#include <cstdint>

// One area of the user software: the title its listing writes and its first
// and last image addresses (inclusive).
struct TAreaBounds {
    const char* Title;
    std::uint32_t First;
    // Inclusive, so a size is Last - First + 1: 0x20200 to 0x209FF is 0x800 bytes.
    std::uint32_t Last;
};

// The fixed memory map of the KD358 user software. Titles are Windows-1252.
namespace MemoryMap {

inline constexpr TAreaBounds GeraeteParameter{"Geraete-Parameter", 0x20000, 0x201FF};
inline constexpr TAreaBounds CharTab{"Character-Tabelle", 0x20200, 0x209FF};
// The first two bytes are the entry count; the slots start at 0x20A02. The next two tables are
// laid out alike.
inline constexpr TAreaBounds AdressTabelle{"Adress-Tabelle", 0x20A00, 0x221FF};
inline constexpr TAreaBounds ObjektTabelle{"Objekt-Tabelle", 0x22200, 0x260FF};
inline constexpr TAreaBounds VerbindungsTabelle{"Verbindungs-Tabelle", 0x26100, 0x28FFF};
inline constexpr TAreaBounds ZeilenParameter{"Zeilen-Parameter", 0x29000, 0x2FFFF};
inline constexpr TAreaBounds SeitenParameter{"Seiten-Parameter", 0x30000, 0x313FF};
inline constexpr TAreaBounds TastenParameter{"Tasten-Parameter", 0x31400, 0x3B3FF};
inline constexpr TAreaBounds GrenzwertParameter{"Grenzwert-Parameter", 0x3B400, 0x3B9FF};
inline constexpr TAreaBounds AlarmParameter{"Alarm-Parameter", 0x3BA00, 0x3BEFF};
inline constexpr TAreaBounds Zeitglieder{"Zeitglieder", 0x3BF00, 0x3C17F};
// A hex escape swallows every hex digit after it; here 'p' ends it. A letter from a to f would
// need a split literal.
inline constexpr TAreaBounds Verknuepfungen{"Verkn\xFCpfungen", 0x3C180, 0x3CB7F};
inline constexpr TAreaBounds Multiplexer{"Multiplexer", 0x3CB80, 0x3CD7F};
inline constexpr TAreaBounds TexteFormat{"Texte f\xFCr Format / Einheit 11 Byte", 0x3CD80, 0x3D87F};
inline constexpr TAreaBounds TexteAllg{"Allgemeine Texte 30 Byte", 0x3D880, 0x3DFFF};
// The areas adjoin each other except here: 0x3E000 to 0x3FEFF belongs to none.
inline constexpr TAreaBounds Systemfunktionen{"Systemfunktionen", 0x3FF00, 0x3FFFF};
inline constexpr TAreaBounds UserTexte{"User-Texte", 0x40000, 0x4FFFF};
inline constexpr TAreaBounds Bitmaps1{"Bitmaps 1. Bereich", 0x50000, 0x5FFFF};
inline constexpr TAreaBounds Bitmaps2{"Bitmaps 2. Bereich", 0x60000, 0x6FFFF};
inline constexpr TAreaBounds UserData{"User-Data", 0x70000, 0x7122F};

} // namespace MemoryMap
