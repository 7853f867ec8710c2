#include "JsonStream.h"

TJsonStream::TJsonStream(TSink sink) : Sink(std::move(sink)) {}

void TJsonStream::StartItem(std::string_view key) {
    if (Levels.empty())
        return;
    TLevel& level = Levels.back();
    std::string head = level.Any ? ",\n" : "\n";
    head.append(2 * Levels.size(), ' ');
    if (!level.Array)
        head +=
            EscapeControls(TJson(std::string(key)).dump(-1, ' ', false, TJson::error_handler_t::replace)) +
            ": ";
    level.Any = true;
    Sink(head);
}

void TJsonStream::BeginObject(std::string_view key) {
    StartItem(key);
    Sink("{");
    Levels.push_back({false, false});
}

void TJsonStream::BeginArray(std::string_view key) {
    StartItem(key);
    Sink("[");
    Levels.push_back({true, false});
}

void TJsonStream::Member(std::string_view key, const TJson& value) {
    StartItem(key);
    Write(value);
}

void TJsonStream::Element(const TJson& value) {
    StartItem({});
    Write(value);
}

void TJsonStream::End() {
    const TLevel level = Levels.back();
    Levels.pop_back();
    // Built by append alone: an assignment of a literal here gives GCC 12 a false -Wrestrict.
    std::string tail;
    if (level.Any) {
        tail.push_back('\n');
        tail.append(2 * Levels.size(), ' ');
    }
    tail += level.Array ? ']' : '}';
    if (Levels.empty())
        tail += '\n';
    Sink(tail);
}

// The library's layout of the value, its lines indented to the depth it stands at.
void TJsonStream::Write(const TJson& value) {
    const std::string text = EscapeControls(value.dump(2, ' ', false, TJson::error_handler_t::replace));
    std::string indented;
    indented.reserve(text.size());
    for (const char c : text) {
        indented += c;
        if (c == '\n')
            indented.append(2 * Levels.size(), ' ');
    }
    Sink(indented);
}

// Outside strings the document is ASCII, and 0xC2 only starts a character: each control is
// found byte by byte.
std::string TJsonStream::EscapeControls(const std::string& json) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto c = static_cast<unsigned char>(json[i]);
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0u;
        if (c == 0x7F) {
            out += "\\u007f";
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            out += "\\u00";
            out += Hex[next >> 4];
            out += Hex[next & 0xF];
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}
