#pragma once

#include "ErrorReport.h"

#include <string>
#include <vector>

// Records every standard error report shown while it lives.
class TReportRecorder {
  public:
    TReportRecorder() : Scope([this](const TErrorReport::TShown& shown) { Shown.push_back(shown); }) {}

    std::vector<TErrorReport::TShown> Shown;

    std::string FirstLine(std::size_t i = 0) const {
        return Shown.at(i).Text.substr(0, Shown.at(i).Text.find('\n'));
    }

  private:
    TErrorReport::TScope Scope;
};
