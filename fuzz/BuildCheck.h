#pragma once

#include "HexFileData.h"
#include "ReportLog.h"

#include <string>

// One image build checked on its own: the section found or reported missing, at most
// one report and a result that says whether there was one, a failed build stopped at a
// record line, and every byte that no record wrote still 0xFF.
namespace BuildCheck {

void CheckBuild(THexFileData& image, TMemoryStream& stream, const std::string& name, TReportLog& log);

} // namespace BuildCheck
