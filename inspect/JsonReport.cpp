#include "JsonReport.h"

#include "Cp1252.h"
#include "TableReader.h"

#include <nlohmann/json.hpp>

using TJson = nlohmann::ordered_json;

// The implicit move of the document is nlohmann::ordered_json's, noexcept by the library's word;
// clang-tidy 14 finds a possible throw somewhere inside the library beneath that move.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct TJsonReport::TDocument {
    TJson Root;
};

namespace {

TJson Range(std::uint32_t first, std::uint32_t last) {
    return TJson::array({first, last});
}

TJson BusEntry(const TTableReader::TBusEntry& entry, TTableReader::TBusTable kind) {
    TJson json{{"address", entry.First}, {"number", entry.Number}};
    switch (kind) {
    case TTableReader::TBusTable::Adressen:
        json["value"] = entry.Values[0];
        break;
    case TTableReader::TBusTable::Objekte:
        json["type"] = entry.Values[0];
        json["flags"] = entry.Values[1];
        json["kind"] = entry.Values[2];
        json["pointer"] = entry.Values[3];
        break;
    case TTableReader::TBusTable::Verbindungen:
        json["value1"] = entry.Values[0];
        json["value2"] = entry.Values[1];
        break;
    }
    return json;
}

bool BusKind(int row, TTableReader::TBusTable& kind) {
    switch (row) {
    case 2:
        kind = TTableReader::TBusTable::Adressen;
        return true;
    case 3:
        kind = TTableReader::TBusTable::Objekte;
        return true;
    case 4:
        kind = TTableReader::TBusTable::Verbindungen;
        return true;
    default:
        return false;
    }
}

} // namespace

// The library writes DEL and the C1 controls (U+0080 to U+009F) unescaped: a terminal that
// shows the document would obey some of them. Outside strings the document is ASCII, and
// 0xC2 only starts a character, so each is found byte by byte.
std::string TJsonReport::EscapeControls(std::string json) {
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

TJsonReport::TJsonReport(const std::string& file) : Doc(std::make_unique<TDocument>()) {
    Doc->Root["file"] = file;
}

TJsonReport::~TJsonReport() = default;

std::string TJsonReport::Utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const char16_t u = TCp1252::ToUnicode(static_cast<unsigned char>(c));
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | u >> 6);
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | u >> 12);
            out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

void TJsonReport::SetSummary(const TUsageSummary& summary) {
    TJson sections = TJson::array();
    for (const TFileLayout::TSection& s : summary.Layout.Sections)
        sections.push_back({{"name", Utf8(s.Name)}, {"line", s.Line}, {"lines", s.Lines}});
    const char* kind = TFileLayout::KindName(summary.Layout.Kind);
    TJson written = TJson::array();
    for (const TAddressRange& r : summary.Written)
        written.push_back(Range(r.First, r.Last));
    TJson areas = TJson::array();
    for (const TAreaUsage& a : summary.Areas) {
        TJson area{{"name", std::string(a.Name)}};
        area["title"] = a.HasArea() ? TJson(Utf8(a.Title)) : TJson(nullptr);
        area["first"] = a.HasArea() ? TJson(a.Range.First) : TJson(nullptr);
        area["last"] = a.HasArea() ? TJson(a.Range.Last) : TJson(nullptr);
        area["written"] = a.Written;
        area["written_ff"] = a.WrittenFF;
        area["unwritten"] = a.Unwritten;
        areas.push_back(std::move(area));
    }
    Doc->Root["sections"] = std::move(sections);
    if (summary.Layout.SectionsLeftOut != 0)
        Doc->Root["sections_left_out"] = summary.Layout.SectionsLeftOut;
    Doc->Root["records"] = {{"kind", kind ? TJson(kind) : TJson(nullptr)},
                            {"count", summary.Layout.DataRecords}};
    Doc->Root["complete"] = summary.Complete;
    Doc->Root["written"] = std::move(written);
    Doc->Root["areas"] = std::move(areas);
}

void TJsonReport::StartTables() {
    Doc->Root["tables"] = TJson::array();
}

void TJsonReport::AddTable(const THexFileData& data, const TAreaRow& row) {
    const TAreaBounds& area = *row.Area;
    TJson table{{"area", std::string(row.Name)},
                {"title", Utf8(area.Title)},
                {"first", area.First},
                {"last", area.Last}};
    TJson entries = TJson::array();
    TTableReader::TBusTable kind;
    if (BusKind(row.Row, kind)) {
        table["count"] = TTableReader::Count(data, area);
        TTableReader::BusEntries(data, area, kind, [&](const TTableReader::TBusEntry& e) {
            entries.push_back(BusEntry(e, kind));
        });
    } else {
        TTableReader::Texts(data, area.First, area.Last, [&](const TTableReader::TTextEntry& t) {
            entries.push_back({{"address", t.First}, {"text", Utf8(t.Text)}});
        });
    }
    table["entries"] = std::move(entries);
    Doc->Root["tables"].push_back(std::move(table));
}

void TJsonReport::AddReport(const std::string& caption, const std::string& text, std::size_t line) {
    TJson report{{"caption", Utf8(caption)}, {"text", Utf8(text)}};
    report["line"] = line != 0 ? TJson(line) : TJson(nullptr);
    Doc->Root["reports"].push_back(std::move(report));
}

std::string TJsonReport::Text() const {
    TJson root = Doc->Root;
    if (!root.contains("reports"))
        root["reports"] = TJson::array();
    return EscapeControls(root.dump(2, ' ', false, TJson::error_handler_t::replace)) + "\n";
}
