#pragma once

#include "MessageBox.h"

#include <vector>

// Records every message box of the window while it lives, instead of showing it.
class TMessageRecorder {
public:
    TMessageRecorder()
        : Previous(TMessageBox::SetRecorder([this](const TMessageBox::TMessage& m) { Shown.push_back(m); })) {
    }
    ~TMessageRecorder() { TMessageBox::SetRecorder(Previous); }
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    std::vector<TMessageBox::TMessage> Shown;

private:
    TMessageBox::TRecorder Previous;
};
