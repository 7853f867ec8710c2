#include "FileLayout.h"

#include "LongLine.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// A line as the image's line reader sees it (carriage returns dropped), without a copy of it:
// its start, its last character and its length. A line of a hostile file may be 100 MB long.
struct TLineView {
    static constexpr std::size_t Kept = 640; // more than a name is shown whole (TLongLine::LongLine)
    std::string Head;                        // the first Kept characters
    char Last = 0;
    std::size_t Length = 0;

    TLineView(const char* begin, const char* end) {
        for (const char* p = begin; p < end && Head.size() < Kept; ++p)
            if (*p != '\r')
                Head += *p;
        for (const char* p = end; p > begin;)
            if (*--p != '\r') {
                Last = *p;
                break;
            }
        Length =
            static_cast<std::size_t>(end - begin) - static_cast<std::size_t>(std::count(begin, end, '\r'));
    }
    bool IsHeader() const { return Length >= 2 && Head.front() == '<' && Last == '>'; }
    bool Is(const std::string& text) const { return Length == text.size() && Head == text; }
};

// A long section name is kept as its start, "…" and its length (TLongLine).
std::string SectionName(const TLineView& line) {
    const std::size_t length = line.Length - 2;
    const TLongLine::TCut cut = TLongLine::OfName(length);
    if (!cut.Shortened())
        return line.Head.substr(1, length);
    return TLongLine::Shortened(std::string_view(line.Head).substr(1), cut);
}

// The record kinds the build takes; an end record (Intel type 01, S9) ends the build.
struct TRecordLine {
    bool Data = false;
    bool End = false;
    TFileLayout::TRecordKind Kind = TFileLayout::TRecordKind::None;
};

TRecordLine Classify(const TLineView& view) {
    TRecordLine record;
    const std::string& line = view.Head;
    if (view.Length >= 9 && line[0] == ':') {
        const std::string_view type(line.data() + 7, 2);
        record.Data = type == "00";
        record.End = type == "01";
        record.Kind = TFileLayout::TRecordKind::Intel;
    } else if (view.Length >= 2 && line[0] == 'S') {
        record.Data = line[1] == '1';
        record.End = line[1] == '9';
        record.Kind = TFileLayout::TRecordKind::S1;
    }
    return record;
}

} // namespace

const char* TFileLayout::KindName(TRecordKind kind) {
    switch (kind) {
    case TRecordKind::Intel:
        return "intel";
    case TRecordKind::S1:
        return "s1";
    case TRecordKind::None:
        break;
    }
    return nullptr;
}

TFileLayout TFileLayout::Scan(const TMemoryStream& stream, const std::string& section) {
    TFileLayout layout;
    const char* p = reinterpret_cast<const char*>(stream.Memory());
    const char* const end = p + stream.Size();
    std::size_t number = 0;
    bool listed = false; // the line belongs to a section of the list
    const std::string header = "<" + section + ">";
    enum { Before, Inside, Done } state = Before;
    while (p < end) {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* stop = lf ? static_cast<const char*>(lf) : end;
        const TLineView line(p, stop);
        p = lf ? stop + 1 : end;
        ++number;
        if (line.IsHeader()) {
            listed = layout.Sections.size() < MaxSections;
            if (listed)
                layout.Sections.push_back({SectionName(line), number, 0});
            else
                ++layout.SectionsLeftOut;
        }
        if (listed)
            ++layout.Sections.back().Lines;
        if (line.Length != 0 && line.Head[0] == '<') {
            // The build stops at any line that begins like a header; it reads only the first match.
            if (state == Inside)
                state = Done;
            else if (state == Before && line.Is(header))
                state = Inside;
            continue;
        }
        if (state != Inside)
            continue;
        const TRecordLine record = Classify(line);
        if (record.Data) {
            if (layout.Kind == TRecordKind::None)
                layout.Kind = record.Kind;
            ++layout.DataRecords;
        }
        if (record.End)
            state = Done;
    }
    return layout;
}
