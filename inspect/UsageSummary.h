#pragma once

#include "AddressRange.h"
#include "AreaUsage.h"
#include "FileLayout.h"
#include "HexFileData.h"
#include "MemoryStream.h"

#include <vector>

// The usage summary of one compiler output file: its sections, the data records of
// "UserSoftware", the merged ranges the build wrote and the usage of each area.
//
//   bool built = image.Read(stream, "UserSoftware");   // the caller builds (and reports)
//   TUsageSummary summary = TUsageSummary::Make(stream, image, built);
//   for (const TAreaUsage& a : summary.Areas) ...
// After a failed build (Complete false) the counts show what was stored before the bad line.
struct TUsageSummary {
    TFileLayout Layout;
    std::vector<TAddressRange> Written;
    std::vector<TAreaUsage> Areas;
    bool Complete = true;

    static TUsageSummary Make(const TMemoryStream& stream, const THexFileData& image, bool built);
};
