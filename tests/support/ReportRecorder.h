#pragma once

#include "ErrorReport.h"
#include "HexFileData.h"
#include "Recorder.h"

#include <string>
#include <vector>

// Records every standard error report of the image shown while it lives.
class TReportRecorder : public TRecorder<TErrorReport::TScope, TErrorReport::TShown> {
public:
    std::string FirstLine(std::size_t i = 0) const {
        const std::string& text = Shown.at(i).Text;
        return text.substr(0, text.find('\n'));
    }
};

// The result of one Read of section "UserSoftware" and the reports it showed.
struct TBuilt {
    bool Result;
    std::vector<TErrorReport::TShown> Shown;
};

inline TBuilt ReadUserSoftware(THexFileData& image, TMemoryStream& stream) {
    TReportRecorder rec;
    const bool result = image.Read(stream, "UserSoftware");
    return {result, rec.Shown};
}
