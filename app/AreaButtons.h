#pragma once

#include "DecodeRun.h"

#include <QList>

class QRadioButton;

namespace Ui {
class FormMain;
}

// The form's area buttons under "Auswahl", one for each row of the area table, in its order.
class TAreaButtons {
public:
    // Index 0 is row 1.
    static QList<QRadioButton*> Of(const Ui::FormMain& ui);
    static TDecodeRun::TSelection Selected(const Ui::FormMain& ui);
    static void Clear(const Ui::FormMain& ui);
};
