#pragma once

#include "MemoryStream.h"

#include <cstddef>
#include <string>
#include <vector>

// What a compiler output file holds, read from its text without building an image:
// its sections and the data records of one section.
//
//   TFileLayout layout = TFileLayout::Scan(stream, "UserSoftware");
//   for (const TFileLayout::TSection& s : layout.Sections) ...   // "<Header>" at line 1, 5 lines
//   layout.Kind;                                                 // Intel, S1 or None
//   layout.DataRecords;                                          // Intel type 00 and S1 records
class TFileLayout {
public:
    enum class TRecordKind { None, Intel, S1 };

    struct TSection {
        std::string Name;  // between the angle brackets
        std::size_t Line;  // 1-based line number of the header line
        std::size_t Lines; // the header line and every line up to the next header or the end
        bool operator==(const TSection&) const = default;
    };

    // At most MaxSections, the first of the file; the others are only counted.
    static constexpr std::size_t MaxSections = 1000;
    std::vector<TSection> Sections;
    std::size_t SectionsLeftOut = 0;
    TRecordKind Kind = TRecordKind::None; // of the section's first data record
    std::size_t DataRecords = 0;          // up to where a build stops: next header or end record

    // Carriage returns inside lines are dropped, as the image's line reader drops them.
    static TFileLayout Scan(const TMemoryStream& stream, const std::string& section);
    static const char* KindName(TRecordKind kind); // "intel", "s1" or nullptr
};
