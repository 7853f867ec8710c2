/*
 * Maps a one-based row of the area table to its caption, read from a fixed array.
 */
#include "AreaCaptions.h"

#include <array>

namespace {

// As the form's radio buttons show them, in the order of the area table.
constexpr std::array<const char*, 21> Captions = {
    "gerätespezifische Param.",
    "Adress-Tabelle",
    "Objekt-Tabelle",
    "Verbindungs-Tabelle",
    "Zeilenparameter",
    "Seitenparameter",
    "Tastenparameter",
    "Grenzwertparameter",
    "Alarmparameter",
    "Zeitglieder",
    "Verknüpfungen",
    "Multiplexer",
    "Texte Form. / Einh. 11 Byte",
    "Allgemeine Texte 30 Byte",
    "User Texte",
    "Charakter-Tabelle",
    "Texte 5 Byte",
    "Bitmaps 1. Bereich",
    "Bitmaps 2. Bereich",
    "Systemfunktionen",
    "UserData",
};

} // namespace

QString TAreaCaptions::Caption(int row) {
    // Rows 1 and 21 read entries 0 and 20; rows 0 and 22 give an empty string.
    if (row < 1 || row > int(Captions.size()))
        return {};
    // The captions contain umlauts, so they are decoded as UTF-8.
    return QString::fromUtf8(Captions[std::size_t(row - 1)]);
}
