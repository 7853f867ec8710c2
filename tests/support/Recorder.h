#pragma once

#include <vector>

// Records everything shown through a report seam while it lives, instead of
// showing it. TScope installs a handler of const TShown& for its own lifetime
// (TErrorReport::TScope of the image, TMessageBox::TScope of the window):
//
//   TRecorder<TErrorReport::TScope, TErrorReport::TShown> reports;   // TReportRecorder
//   TRecorder<TMessageBox::TScope, TMessageBox::TMessage> boxes;     // TMessageRecorder
template <class TScope, class TShown> class TRecorder {
public:
    TRecorder() : Scope([this](const TShown& shown) { Shown.push_back(shown); }) {}
    TRecorder(const TRecorder&) = delete;
    TRecorder& operator=(const TRecorder&) = delete;

    std::vector<TShown> Shown;

private:
    TScope Scope;
};
