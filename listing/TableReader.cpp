/*
 * Decodes table slots and texts with a running address that moves on with every byte read, and
 * hands each entry to the callback as soon as it is complete. The order of the Next calls is
 * therefore the layout of a slot.
 */
#include "TableReader.h"

namespace {

std::uint32_t Next(const THexFileData& data, std::uint32_t& dwAddr, int bytes) {
    std::uint32_t value = 0;
    // Low byte first: 34 12 gives 0x1234.
    for (int i = 0; i < bytes; ++i)
        value |= std::uint32_t{data.GetByte(dwAddr++)} << (8 * i);
    return value;
}

} // namespace

std::uint16_t TTableReader::Count(const THexFileData& data, const TAreaBounds& area) {
    std::uint32_t dwAddr = area.First;
    return static_cast<std::uint16_t>(Next(data, dwAddr, 2));
}

void TTableReader::BusEntries(const THexFileData& data, const TAreaBounds& area, TBusTable kind,
                              const std::function<void(const TBusEntry&)>& take) {
    std::uint32_t dwAddr = area.First + 2;
    // Only a slot's start is tested. The last object slot starts at 0x260FA and ends at 0x26101,
    // two bytes into the next area.
    for (std::uint32_t number = 0; dwAddr < area.Last; ++number) {
        // First is taken before the reads move dwAddr; values that a kind doesn't fill stay 0.
        TBusEntry entry{dwAddr, 0, number, {}};
        switch (kind) {
        case TBusTable::Adressen:
            entry.Values[0] = Next(data, dwAddr, 2);
            break;
        case TBusTable::Objekte:
            entry.Values[0] = Next(data, dwAddr, 2);
            entry.Values[1] = Next(data, dwAddr, 1);
            entry.Values[2] = Next(data, dwAddr, 1);
            entry.Values[3] = Next(data, dwAddr, 4);
            break;
        case TBusTable::Verbindungen:
            entry.Values[0] = Next(data, dwAddr, 2);
            entry.Values[1] = Next(data, dwAddr, 2);
            break;
        }
        entry.Last = dwAddr - 1;
        take(entry);
    }
}

void TTableReader::Texts(const THexFileData& data, std::uint32_t dwFirst, std::uint32_t dwLast,
                         const std::function<void(const TTextEntry&)>& take) {
    // One buffer serves all texts and the entry only refers to it, so a callback must copy what it
    // keeps.
    std::string text;
    std::uint32_t dwAddr = dwFirst;
    while (dwAddr < dwLast) {
        const std::uint32_t first = dwAddr;
        text.clear();
        std::uint8_t byte;
        while ((byte = data.GetByte(dwAddr++)) != 0x00 && byte != 0xFF)
            text += static_cast<char>(byte);
        // An empty text ended by 0x00 is still reported; a stretch of 0xFF is passed over byte by
        // byte.
        if (byte == 0x00 || !text.empty())
            take({first, dwAddr - 1, text});
    }
}
