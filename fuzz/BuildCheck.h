#pragma once

#include "HexFileData.h"
#include "ReferenceBuilder.h"
#include "ReportLog.h"

#include <string>

// One image build checked against the literal reference builder: the same found
// section, result, report and failing line, and the same bytes in the whole window.
namespace BuildCheck {

void CheckBuild(THexFileData& image, TReferenceBuilder& reference, TMemoryStream& stream,
                const std::string& name, TReportLog& log);

} // namespace BuildCheck
