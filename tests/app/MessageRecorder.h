#pragma once

#include "MessageBox.h"

#include <vector>

// Records every message box of the window while it lives, instead of showing it.
class TMessageRecorder {
public:
    TMessageRecorder() : Scope([this](const TMessageBox::TMessage& m) { Shown.push_back(m); }) {}

    std::vector<TMessageBox::TMessage> Shown;

private:
    TMessageBox::TScope Scope;
};
