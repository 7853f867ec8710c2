#pragma once

#include "AreaTable.h"
#include "HexFileData.h"
#include "UsageSummary.h"

#include <cstddef>
#include <memory>
#include <string>

// The JSON forms of x19list: the usage summary and the six tables, as one document.
// Texts are UTF-8 whatever the listing encoding; addresses and values are numbers.
//
//   TJsonReport report(path);
//   report.SetSummary(summary);                  // --info: sections, records, written, areas
//   report.AddTable(image, AreaTable[2]);        // or tables: bus tables and text tables
//   report.AddReport(caption, text, line);       // every error report shown (line 0: none)
//   out << report.Text();                        // always a whole document
//
// Keys: file, sections [{name, line, lines}], records {kind, count}, written [[first, last]],
// areas [{name, title, first, last, written, written_ff, unwritten}], tables [{area, title,
// first, last, count, entries [{address, number, value | type, flags, kind, pointer |
// value1, value2}]}] or, for text tables, entries [{address, text}]; reports [{caption, text, line}].
class TJsonReport {
public:
    explicit TJsonReport(const std::string& file);
    ~TJsonReport();
    TJsonReport(const TJsonReport&) = delete;
    TJsonReport& operator=(const TJsonReport&) = delete;

    void SetSummary(const TUsageSummary& summary);
    // The tables' key, empty until AddTable: there even when no table could be read.
    void StartTables();
    // May raise E_ErrorStr (a read outside the image window); the table is then left out.
    void AddTable(const THexFileData& data, const TAreaRow& row);
    void AddReport(const std::string& caption, const std::string& text, std::size_t line);
    // The document with a final line feed; invalid bytes in the file name become U+FFFD.
    std::string Text() const;

    // Windows-1252 bytes as UTF-8.
    static std::string Utf8(std::string_view text);
    // The document with DEL and the C1 controls written as \u escapes, as every other control is.
    static std::string EscapeControls(std::string json);

private:
    struct TDocument;
    std::unique_ptr<TDocument> Doc;
};
