#include "FileLayout.h"

#include <cstring>
#include <string_view>

namespace {

std::string WithoutCR(const char* begin, const char* end) {
    std::string line;
    line.reserve(static_cast<std::size_t>(end - begin));
    for (const char* p = begin; p < end; ++p)
        if (*p != '\r')
            line += *p;
    return line;
}

bool IsHeader(const std::string& line) {
    return line.size() >= 2 && line.front() == '<' && line.back() == '>';
}

// The record kinds the build takes; an end record (Intel type 01, S9) ends the build.
struct TRecordLine {
    bool Data = false;
    bool End = false;
    TFileLayout::TRecordKind Kind = TFileLayout::TRecordKind::None;
};

TRecordLine Classify(const std::string& line) {
    TRecordLine record;
    if (line.size() >= 9 && line[0] == ':') {
        const std::string_view type(line.data() + 7, 2);
        record.Data = type == "00";
        record.End = type == "01";
        record.Kind = TFileLayout::TRecordKind::Intel;
    } else if (line.size() >= 2 && line[0] == 'S') {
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
    enum { Before, Inside, Done } state = Before;
    while (p < end) {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* stop = lf ? static_cast<const char*>(lf) : end;
        const std::string line = WithoutCR(p, stop);
        p = lf ? stop + 1 : end;
        ++number;
        if (IsHeader(line))
            layout.Sections.push_back({line.substr(1, line.size() - 2), number, 0});
        if (!layout.Sections.empty())
            ++layout.Sections.back().Lines;
        if (!line.empty() && line[0] == '<') {
            // The build stops at any line that begins like a header; it reads only the first match.
            if (state == Inside)
                state = Done;
            else if (state == Before && line == "<" + section + ">")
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
