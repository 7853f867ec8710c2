#pragma once

#include <cstdint>
#include <string_view>

// What the listing knows of one of its lines, recorded as the line is written and kept beside
// its text, so that whoever uses a listing reads this and never the text back.
//
//   memo.Lines()[i]   "020A02 Adresse-0000: 0x0901"
//   memo.Infos()[i]   {Kind Entry, Address 0x20A02, Count 2, number at columns 15..19}
struct TLineInfo {
    enum class TKind : std::uint8_t {
        Title, // an area's or range's title, a text table's legend line
        Blank, // the empty line after a dump
        Dump,  // the address, then a cell for each of the Count bytes from Address on
        Entry, // a bus table's count line or one of its entries
        Text,  // one stored text of a text table
        Note,  // a line the view options add: the squeeze's "* N more alike up to ADDRESS"
    };
    enum class TNote : std::uint8_t {
        None,
        Alike,     // the Note line: Count lines like the one before it, the last of them at Address
        Unwritten, // an Entry or Text line that ends in the note that a byte of it was not written
    };

    TKind Kind = TKind::Title;
    TNote Note = TNote::None;
    // Where an Entry line's entry number stands in its text, [NumberAt, NumberEnd); both 0 for none.
    std::uint8_t NumberAt = 0;
    std::uint8_t NumberEnd = 0;
    std::uint32_t Address = 0;
    // The bytes a Dump, Entry or Text line covers from Address on; the lines a Note stands for.
    std::uint32_t Count = 0;

    // The Unwritten note's text, which ends its line.
    static constexpr std::string_view UnwrittenText = " (unwritten)";

    // The line begins with its address: it shows the bytes from Address on.
    bool Addressed() const { return Kind == TKind::Dump || Kind == TKind::Entry || Kind == TKind::Text; }
    std::uint32_t Last() const { return Address + Count - 1; }
    bool operator==(const TLineInfo&) const = default;

    static TLineInfo Of(TKind kind) {
        TLineInfo info;
        info.Kind = kind;
        return info;
    }
    static TLineInfo Of(TKind kind, std::uint32_t address, std::uint32_t count) {
        TLineInfo info = Of(kind);
        info.Address = address;
        info.Count = count;
        return info;
    }
};
