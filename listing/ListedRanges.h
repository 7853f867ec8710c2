#pragma once

#include "AddressRange.h"
#include "DecodeRun.h"

#include <cstdint>
#include <string_view>
#include <vector>

// What a listing covers: the areas of the rows it lists, or the dump of a range around an address. The
// window marks an address only where its listing covers it, sums and exports what it covers and names it.
//
//   TListedRanges listed;
//   listed.ListRows(rows);        // rows[14]: UserTexte, 040000-04FFFF
//   listed.Holds(0x40010);        // true
//   listed.WholeArea();           // 15: the listing is UserTexte's whole area
class TListedRanges {
public:
    // The areas of the selected rows; a row without an area ("Texte 5 Byte") covers nothing.
    void ListRows(const TDecodeRun::TSelection& rows);
    // The dump around an address is being listed; SetRange gives its range once it is known.
    void ListAround() { IsAround = true; }
    void SetRange(const TAddressRange& range) { Covered = {range}; }
    // A build that failed lists nothing.
    void Clear() { Covered.clear(); }

    const std::vector<TAddressRange>& Ranges() const { return Covered; }
    bool Around() const { return IsAround; }
    bool Holds(std::uint32_t address) const;
    // The row whose whole area the first range is; 0 for none (a range around an address, nothing listed).
    int WholeArea() const;
    // The table's name of the first selected row, for a file named after the listing; empty around an
    // address or with none selected.
    std::string_view AreaName(const TDecodeRun::TSelection& rows) const;

private:
    std::vector<TAddressRange> Covered;
    bool IsAround = false;
};
