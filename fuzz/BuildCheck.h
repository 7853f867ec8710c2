#pragma once

#include "HexFileData.h"
#include "ReportLog.h"

#include <cstdint>
#include <string>

// One image build checked on its own: the section found or reported missing, at most
// one report and a result that says whether there was one, a failed build stopped at a
// record line, and every byte that no record wrote still 0xFF. The same build of a twin
// image that takes every line through the record parsers (no plain-line path) must give
// the same result, report, failing line, bytes and written bytes.
//
//   THexFileData image(0, 0x7FFFF, 0);
//   BuildCheck::TRecordByRecordImage twin(0, 0x7FFFF);
//   BuildCheck::CheckBuild(image, twin, stream, "UserSoftware", log);
namespace BuildCheck {

class TRecordByRecordImage : public THexFileData {
public:
    TRecordByRecordImage(std::uint32_t dwStart, std::uint32_t dwEnd) : THexFileData(dwStart, dwEnd, 0) {
        TakePlainLines(false);
    }
};

void CheckBuild(THexFileData& image, TRecordByRecordImage& twin, TMemoryStream& stream,
                const std::string& name, TReportLog& log);

} // namespace BuildCheck
