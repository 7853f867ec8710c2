/*
 * Builds one JSON document out of usage figures, tables and error reports and hands it to the
 * stream item by item. Whichever of the summary, checksum or table calls comes first opens the
 * root object through Start, and Finish closes it. Tables go into an array that stays open from
 * StartTables to EndTables, while reports may arrive in the middle of that array and so wait in
 * memory until Finish.
 */
#include "JsonReport.h"

#include "Cp1252.h"
#include "TableReader.h"

#include <nlohmann/json.hpp>

using TJson = TJsonStream::TJson;

namespace {

TJson Range(std::uint32_t first, std::uint32_t last) {
    return TJson::array({first, last});
}

// How many of entry.Values are read depends on the kind: one for Adressen, four for Objekte, two
// for Verbindungen.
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

// The rows are the 1-based numbers of AreaTable. On false, kind is left unset and AddTable reads
// the area as texts instead.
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

TJsonReport::TJsonReport(std::string file, TJsonStream::TSink sink)
    : File(std::move(file)), Stream(std::move(sink)) {}

TJsonReport::~TJsonReport() = default;

// Repeated calls do nothing, so the root object and its file member are written once. AddTable and
// EndTables do not call it and rely on StartTables having run.
void TJsonReport::Start() {
    if (Started)
        return;
    Started = true;
    Stream.BeginObject();
    Stream.Member("file", File);
}

std::string TJsonReport::Utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative, so the cast must come before the
        // lookup.
        const char16_t u = TCp1252::ToUnicode(static_cast<unsigned char>(c));
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            // Two bytes: 0xFC is U+00FC and becomes C3 BC.
            out += static_cast<char>(0xC0 | u >> 6);
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Three bytes are enough for a 16-bit code: 0x80 is U+20AC, the euro sign, and becomes
            // E2 82 AC.
            out += static_cast<char>(0xE0 | u >> 12);
            out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

void TJsonReport::SetSummary(const TUsageSummary& summary) {
    Start();
    Stream.BeginArray("sections");
    for (const TFileLayout::TSection& s : summary.Layout.Sections)
        Stream.Element({{"name", Utf8(s.Name)}, {"line", s.Line}, {"lines", s.Lines}});
    Stream.End();
    if (summary.Layout.SectionsLeftOut != 0)
        Stream.Member("sections_left_out", summary.Layout.SectionsLeftOut);
    // The name can be null, and a JSON string cannot be made from a null pointer, hence the
    // explicit null value.
    const char* kind = TFileLayout::KindName(summary.Layout.Kind);
    Stream.Member("records",
                  {{"kind", kind ? TJson(kind) : TJson(nullptr)}, {"count", summary.Layout.DataRecords}});
    Stream.Member("complete", summary.Complete);
    Stream.BeginArray("written");
    for (const TAddressRange& r : summary.Written)
        Stream.Element(Range(r.First, r.Last));
    Stream.End();
    Stream.BeginArray("areas");
    for (const TAreaUsage& a : summary.Areas) {
        TJson area{{"name", std::string(a.Name)}};
        // An area without bounds keeps its keys with null values, so each element has the same
        // shape and Range is not read for it.
        area["title"] = a.HasArea() ? TJson(Utf8(a.Title)) : TJson(nullptr);
        area["first"] = a.HasArea() ? TJson(a.Range.First) : TJson(nullptr);
        area["last"] = a.HasArea() ? TJson(a.Range.Last) : TJson(nullptr);
        area["written"] = a.Written;
        area["written_ff"] = a.WrittenFF;
        area["unwritten"] = a.Unwritten;
        Stream.Element(area);
    }
    Stream.End();
}

void TJsonReport::SetChecksums(const std::string& name, const std::string& parameters,
                               const std::vector<TChecksum>& areas) {
    TJson list = TJson::array();
    for (const TChecksum& a : areas)
        list.push_back(
            {{"name", a.Name}, {"first", a.First}, {"last", a.Last}, {"value", a.Value}, {"hex", a.Hex}});
    Start();
    Stream.Member("checksums", {{"name", name},
                                {"parameters", parameters.empty() ? TJson(nullptr) : TJson(parameters)},
                                {"unwritten", 0xFF},
                                {"areas", std::move(list)}});
}

void TJsonReport::StartTables() {
    Start();
    Stream.BeginArray("tables");
    // Lets Finish close the array when an exception kept EndTables from being reached.
    TablesOpen = true;
}

void TJsonReport::EndTables(bool complete) {
    // The array must be closed first, or complete would land inside it as an element instead of in
    // the root object.
    if (TablesOpen)
        Stream.End();
    TablesOpen = false;
    Stream.Member("complete", complete);
}

// A table is read whole before it is written (it lies within the image window): a read outside
// the window leaves it out.
void TJsonReport::AddTable(const THexFileData& data, const TAreaRow& row) {
    // The row must have an area; the Texte5 row, with its null pointer, cannot be passed.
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
    Stream.Element(table);
}

void TJsonReport::AddReport(const std::string& caption, const std::string& text, std::size_t line) {
    TJson report{{"caption", Utf8(caption)}, {"text", Utf8(text)}};
    report["line"] = line != 0 ? TJson(line) : TJson(nullptr);
    Reports.push_back(std::move(report));
}

void TJsonReport::Finish() {
    // With nothing set before, the document still gets its file member and the reports.
    Start();
    if (TablesOpen)
        Stream.End();
    TablesOpen = false;
    Stream.BeginArray("reports");
    for (const TJson& report : Reports)
        Stream.Element(report);
    Stream.End();
    Stream.End();
    Reports.clear();
}
