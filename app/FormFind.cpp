#include "FormFind.h"

#include "ui_Unitmain.h"

TFindBar& TFormFind::Bar() {
    if (Finder == nullptr) {
        Finder = new TFindBar(*Ui.Memo, Search, &Form);
        // Below the memo and the values beside it; the form's row for it is empty until then.
        Ui.FormLayout->addWidget(Finder, 2, 2, 1, 2);
    }
    return *Finder;
}

void TFormFind::Open() {
    Bar().Open();
}

void TFormFind::Next() {
    if (Bar().isHidden() || Bar().Field().text().isEmpty())
        Open();
    Bar().FindNext();
}

void TFormFind::Previous() {
    if (Bar().isHidden() || Bar().Field().text().isEmpty())
        Open();
    Bar().FindPrevious();
}

void TFormFind::Refresh() {
    if (Finder != nullptr)
        Finder->Refresh();
}
