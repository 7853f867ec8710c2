#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one rule for a line too long to be shown whole (a record of many megabytes that a report
// quotes, a section name): a line of over LongLine characters is shown as its first ShortenedTo
// characters, "…" and its length. A record quoted as '…'! (its quote opened within the first
// ShortenedTo characters) keeps what comes before the quote and the quote's end, "'!", and the
// length given is the record's.
//
//   const TLongLine::TCut cut = TLongLine::Of(line.size(), line.find('\''), line.ends_with("'!"));
//   std::string shown = TLongLine::Shorten(head, record, "'!").Text;   // the core's form of the line
//
// The core writes "…" in Windows-1252 and the length in English, " (1000001 characters)"; a
// front end of another language takes the cut (Of) and writes its own.
class TLongLine {
public:
    static constexpr std::size_t LongLine = 600;
    static constexpr std::size_t ShortenedTo = 80;

    struct TCut {
        std::size_t Keep = 0;   // characters kept from the line's start
        bool Quoted = false;    // "'!" follows the "…"
        std::size_t Length = 0; // the length given after it; 0: the line stays whole
        bool Shortened() const { return Length != 0; }
    };
    // firstQuote: where the line's first "'" stands (npos: nowhere); endsQuoted: it ends in "'!".
    static TCut Of(std::size_t size, std::size_t firstQuote, bool endsQuoted);
    // A name, quotes or not: its first ShortenedTo characters when it is over LongLine long.
    static TCut OfName(std::size_t size);

    // " (1000001 characters)"
    static std::string Note(std::size_t length);
    // A line as the core shows it, and the length that its note gives (0: the line is whole).
    struct TShown {
        std::string Text;
        std::size_t Length = 0;
    };
    // The line head + body + tail by the rule, the body not copied whole when it is shortened.
    static TShown Shorten(std::string_view head, std::string_view body = {}, std::string_view tail = {});
    // A cut line in the core's form: start (holding at least cut.Keep characters), "…", the end, the note.
    static std::string Shortened(std::string_view start, const TCut& cut);
};
