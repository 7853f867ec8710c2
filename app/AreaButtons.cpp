/*
 * Ties the form's radio buttons to the rows of the area table. Of fixes the order, and Selected
 * and Clear both go through it, so a button's place in that list is its row number less one.
 */
#include "AreaButtons.h"

#include "ui_Unitmain.h"

QList<QRadioButton*> TAreaButtons::Of(const Ui::FormMain& ui) {
    return {
        ui.RadioButtonGeraeteParameter, ui.RadioButtonAdressTabelle,
        ui.RadioButtonObjektTabelle,    ui.RadioButtonVerbindungsTabellen,
        ui.RadioButtonZeilenParameter,  ui.RadioButtonSeitenParameter,
        ui.RadioButtonTastenParameter,  ui.RadioButtonGrenzwertParameter,
        ui.RadioButtonAlarmParameter,   ui.RadioButtonZeitglieder,
        ui.RadioButtonVerknuepfungen,   ui.RadioButtonMultiplexer,
        ui.RadioButtonTexteFormat,      ui.RadioButtonTexteAllg,
        ui.RadioButtonTexte41,          ui.RadioButtonCharTab,
        ui.RadioButtonTexte5,           ui.RadioButtonBitmaps1,
        ui.RadioButtonBitmaps2,         ui.RadioButtonSystemfunktionen,
        ui.RadioButtonUserData,
    };
}

TDecodeRun::TSelection TAreaButtons::Selected(const Ui::FormMain& ui) {
    const QList<QRadioButton*> buttons = Of(ui);
    TDecodeRun::TSelection rows{};
    // Indexing by the size of the selection relies on Of listing at least as many buttons as there
    // are rows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = buttons[qsizetype(i)]->isChecked();
    return rows;
}

// None picked, as a go-to to an address that no area holds leaves them.
void TAreaButtons::Clear(const Ui::FormMain& ui) {
    for (QRadioButton* button : Of(ui)) {
        if (!button->isChecked())
            continue;
        // Qt refuses to uncheck the checked button of an exclusive group, so the button leaves the
        // group for the moment of the change.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}
