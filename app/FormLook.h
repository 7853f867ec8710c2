#pragma once

class QWidget;

namespace Ui {
class FormMain;
}

// How the main window's form looks: its font (narrow where the captions need it), the group boxes drawn
// over the panels' captions, and the memo's fixed-pitch font.
class TFormLook {
public:
    static void Apply(Ui::FormMain& ui, QWidget& form);
};
