#pragma once

#include "AreaTable.h"
#include "HexFileData.h"
#include "ReportLog.h"
#include "User.h"

// Lists one row of the area table and checks how the listing ended: normally without a report, or on
// a read past the window with exactly that report.
void ListArea(const TAreaRow& row, bool dump, TUser& user, const THexFileData& image, TReportLog& log);
