#pragma once

#include "HexFileData.h"
#include "MemoryMap.h"
#include "User.h"

#include <array>
#include <cstdint>
#include <string_view>

// One row of the area table: the listing operation that the decode run calls
// for a selected area. Exactly one of Plain and WithDump is set; rows with
// WithDump receive the dump flag.
struct TAreaRow {
    int Row;                 // 1-based, the order in which the decode run tests the rows
    std::string_view Name;   // the operation's name without "TUser::"
    const TAreaBounds* Area; // title and bounds; null for "Texte 5 Byte", which has no area
    void (TUser::*Plain)(const THexFileData&);
    void (TUser::*WithDump)(const THexFileData&, bool);

    bool TakesDump() const { return WithDump != nullptr; }
    void List(TUser& user, const THexFileData& data, bool dump) const {
        if (WithDump != nullptr)
            (user.*WithDump)(data, dump);
        else
            (user.*Plain)(data);
    }
};

inline constexpr std::array<TAreaRow, 21> AreaTable{{
    {1, "GeraeteParameter", &MemoryMap::GeraeteParameter, &TUser::GeraeteParameter, nullptr},
    {2, "AdressTabelle", &MemoryMap::AdressTabelle, nullptr, &TUser::AdressTabelle},
    {3, "ObjektTabelle", &MemoryMap::ObjektTabelle, nullptr, &TUser::ObjektTabelle},
    {4, "VerbindungsTabelle", &MemoryMap::VerbindungsTabelle, nullptr, &TUser::VerbindungsTabelle},
    {5, "ZeilenParameter", &MemoryMap::ZeilenParameter, &TUser::ZeilenParameter, nullptr},
    {6, "SeitenParameter", &MemoryMap::SeitenParameter, &TUser::SeitenParameter, nullptr},
    {7, "TastenParameter", &MemoryMap::TastenParameter, &TUser::TastenParameter, nullptr},
    {8, "GrenzwertParameter", &MemoryMap::GrenzwertParameter, &TUser::GrenzwertParameter, nullptr},
    {9, "AlarmParameter", &MemoryMap::AlarmParameter, &TUser::AlarmParameter, nullptr},
    {10, "Zeitglieder", &MemoryMap::Zeitglieder, &TUser::Zeitglieder, nullptr},
    {11, "Verknuepfungen", &MemoryMap::Verknuepfungen, &TUser::Verknuepfungen, nullptr},
    {12, "Multiplexer", &MemoryMap::Multiplexer, &TUser::Multiplexer, nullptr},
    {13, "TexteFormat", &MemoryMap::TexteFormat, nullptr, &TUser::TexteFormat},
    {14, "TexteAllg", &MemoryMap::TexteAllg, nullptr, &TUser::TexteAllg},
    {15, "UserTexte", &MemoryMap::UserTexte, nullptr, &TUser::UserTexte},
    {16, "CharTab", &MemoryMap::CharTab, nullptr, &TUser::CharTab},
    {17, "Texte5", nullptr, nullptr, &TUser::Texte5},
    {18, "Bitmaps1", &MemoryMap::Bitmaps1, &TUser::Bitmaps1, nullptr},
    {19, "Bitmaps2", &MemoryMap::Bitmaps2, &TUser::Bitmaps2, nullptr},
    {20, "Systemfunktionen", &MemoryMap::Systemfunktionen, &TUser::Systemfunktionen, nullptr},
    {21, "UserData", &MemoryMap::UserData, &TUser::UserData, nullptr},
}};

// The row of the area table whose area holds the address; 0 for none.
inline int AreaRowHolding(std::uint32_t address) {
    for (const TAreaRow& row : AreaTable)
        if (row.Area != nullptr && row.Area->First <= address && address <= row.Area->Last)
            return row.Row;
    return 0;
}
