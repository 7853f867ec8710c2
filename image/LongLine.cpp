#include "LongLine.h"

TLongLine::TCut TLongLine::Of(std::size_t size, std::size_t firstQuote, bool endsQuoted) {
    if (size <= LongLine)
        return {};
    const bool quoted = firstQuote < ShortenedTo && endsQuoted;
    const std::size_t from = quoted ? firstQuote + 1 : 0;
    const std::size_t length = quoted ? size - from - 2 : size;
    if (length <= LongLine)
        return {};
    return {from + ShortenedTo, quoted, length};
}

TLongLine::TCut TLongLine::OfName(std::size_t size) {
    return size <= LongLine ? TCut{} : TCut{ShortenedTo, false, size};
}

std::string TLongLine::Note(std::size_t length) {
    return " (" + std::to_string(length) + " characters)";
}

std::string TLongLine::Shortened(std::string_view start, const TCut& cut) {
    std::string out(start.substr(0, cut.Keep));
    out += "\x85"; // "…" in Windows-1252
    if (cut.Quoted)
        out += "'!";
    return out + Note(cut.Length);
}

TLongLine::TShown TLongLine::Shorten(std::string_view head, std::string_view body, std::string_view tail) {
    const std::size_t size = head.size() + body.size() + tail.size();
    constexpr std::size_t Keep = 2 * ShortenedTo + 1; // room for a quote opened within ShortenedTo
    std::string start;
    for (const std::string_view part : {head, body, tail})
        start.append(part.substr(0, Keep - start.size()));
    std::string end; // the last two characters
    for (std::string_view part : {tail, body, head})
        for (; end.size() < 2 && !part.empty(); part.remove_suffix(1))
            end.insert(end.begin(), part.back());
    const TCut cut = Of(size, start.find('\''), end == "'!");
    if (!cut.Shortened())
        return {std::string(head).append(body).append(tail)};
    return {Shortened(start, cut), cut.Length};
}
