// Writes the JSON document of x19list for arbitrary file bytes: the usage summary,
// the text tables and the address table, with every error report in it. Whatever the
// bytes, the document must parse with the JSON library, its counts must add up, and no
// control character (C0 but the line feeds of the layout, DEL, C1) may stand in it unescaped.

#include "FuzzParts.h"

#include "AreaTable.h"
#include "ErrorReport.h"
#include "FuzzCheck.h"
#include "HexFileData.h"
#include "JsonReport.h"
#include "UsageSummary.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The rows whose tables go into the document: the address table and the three text tables.
constexpr int TableRows[] = {2, 13, 14, 15};

void CheckNoControls(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        FUZZ_CHECK(c >= 0x20 || c == '\n');
        FUZZ_CHECK(c != 0x7F);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        FUZZ_CHECK(!(c == 0xC2 && next >= 0x80 && next <= 0x9F));
    }
}

void CheckDocument(const std::string& text, std::size_t reports) {
    CheckNoControls(text);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(!doc.is_discarded());
    FUZZ_CHECK(doc.contains("file") && doc.contains("sections") && doc.contains("areas"));
    FUZZ_CHECK(doc["reports"].size() == reports);
    FUZZ_CHECK(doc["areas"].size() == AreaTable.size());
    for (const nlohmann::json& area : doc["areas"]) {
        if (area["first"].is_null())
            continue;
        const std::uint64_t size = area["last"].get<std::uint64_t>() - area["first"].get<std::uint64_t>() + 1;
        FUZZ_CHECK(area["written"].get<std::uint64_t>() + area["unwritten"].get<std::uint64_t>() == size);
        FUZZ_CHECK(area["written_ff"].get<std::uint64_t>() <= area["written"].get<std::uint64_t>());
    }
}

} // namespace

void FuzzJson(const std::uint8_t* data, std::size_t size) {
    THexFileData image(0, 0x7FFFF, 0);
    std::size_t reports = 0;
    std::string text;
    TJsonReport report(std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64),
                       [&text](std::string_view piece) { text += piece; });
    TErrorReport::TScope scope([&](const TErrorReport::TShown& shown) {
        ++reports;
        report.AddReport(shown.Caption, shown.Text, reports);
    });
    TMemoryStream stream;
    stream.Assign(std::string_view(reinterpret_cast<const char*>(data), size));
    bool built = false;
    bool found = true;
    try {
        built = image.Read(stream, "UserSoftware");
    } catch (const E_ErrorStr&) {
        found = false;
    }
    report.SetSummary(TUsageSummary::Make(stream, image, built));
    report.StartTables();
    for (const int row : TableRows) {
        if (!found)
            break;
        try {
            report.AddTable(image, AreaTable[static_cast<std::size_t>(row - 1)]);
        } catch (const E_ErrorStr&) {
            break;
        }
    }
    report.Finish();
    CheckDocument(text, reports);
}
