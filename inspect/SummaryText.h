#pragma once

#include "UsageSummary.h"

#include <functional>
#include <string_view>

// The usage summary as text, the twin of its JSON form (TJsonReport::SetSummary): sections,
// records, written ranges and the usage of each area, a line at a time. The first line,
// "File: " and the file's name, is the front end's, which shows a user's path in its own way.
//
//   TSummaryText::Write(summary, sectionFound, [&](std::string_view line) { out.AppendLine(line); });
class TSummaryText {
public:
    using TSink = std::function<void(std::string_view line)>;

    static constexpr std::string_view FileLabel = "File: ";

    // sectionFound false: the file has no section "UserSoftware", so nothing was stored.
    static void Write(const TUsageSummary& summary, bool sectionFound, const TSink& line);
};
