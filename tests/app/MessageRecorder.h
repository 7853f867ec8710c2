#pragma once

#include "MessageBox.h"
#include "Recorder.h"

// Records every message box of the window while it lives, instead of showing it.
using TMessageRecorder = TRecorder<TMessageBox::TScope, TMessageBox::TMessage>;
