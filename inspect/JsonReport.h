#pragma once

#include "AreaTable.h"
#include "HexFileData.h"
#include "JsonStream.h"
#include "UsageSummary.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The JSON forms of x19list: the usage summary and the six tables, as one document written
// as it goes. Texts are UTF-8 whatever the listing encoding; addresses and values are numbers.
//
//   TJsonReport report(path, sink);              // sink takes the document piece by piece
//   report.SetSummary(summary);                  // --info: sections, records, written, areas
//   report.StartTables();                        // or the tables: bus tables and text tables
//   report.AddTable(image, AreaTable[2]);
//   report.AddReport(caption, text, line);       // every error report shown (line 0: none)
//   report.Finish();                             // the reports and the document's end
//
// Keys: file, sections [{name, line, lines}], sections_left_out (over 1,000 sections only),
// records {kind, count}, complete, written [[first, last]], areas [{name, title, first, last,
// written, written_ff, unwritten}], with --crc checksums {name, parameters, unwritten, areas
// [{name, first, last, value, hex}]}; or tables [{area, title, first, last, count, entries
// [{address, number, value | type, flags, kind, pointer | value1, value2}]}] (text tables:
// entries [{address, text}]) and complete; then reports [{caption, text, line}]. Invalid bytes
// of the file name become U+FFFD.
class TJsonReport {
public:
    TJsonReport(std::string file, TJsonStream::TSink sink);
    ~TJsonReport();
    TJsonReport(const TJsonReport&) = delete;
    TJsonReport& operator=(const TJsonReport&) = delete;

    void SetSummary(const TUsageSummary& summary);
    struct TChecksum {
        std::string Name; // the area's name
        std::uint32_t First;
        std::uint32_t Last;
        std::uint64_t Value;
        std::string Hex; // the value as hex digits, for readers whose numbers hold 53 bits
    };
    // --info --crc: the checksum's name and parameters, then one value an area.
    void SetChecksums(const std::string& name, const std::string& parameters,
                      const std::vector<TChecksum>& areas);
    // The tables' key, there even when no table can be read.
    void StartTables();
    // Closes the tables and says whether the image of each was built whole.
    void EndTables(bool complete);
    // May raise E_ErrorStr (a read outside the image window); the table is then left out.
    void AddTable(const THexFileData& data, const TAreaRow& row);
    // Kept until Finish: the reports close the document.
    void AddReport(const std::string& caption, const std::string& text, std::size_t line);
    // Writes the reports and ends the document with a line feed.
    void Finish();

    // Windows-1252 bytes as UTF-8.
    static std::string Utf8(std::string_view text);

private:
    void Start();

    std::string File;
    TJsonStream Stream;
    std::vector<TJsonStream::TJson> Reports;
    bool Started = false;
    bool TablesOpen = false;
};
