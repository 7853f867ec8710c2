#include "FormFind.h"

#include "ui_Unitmain.h"

#include <QMainWindow>
#include <QScrollArea>

TFindBar& TFormFind::Bar() {
    if (Finder == nullptr) {
        Finder = new TFindBar(*Ui.Memo, Search, &Form);
        Ui.FormLayout->removeWidget(Ui.StatusBar1);
        Ui.FormLayout->removeWidget(Ui.Panel1);
        Ui.FormLayout->addWidget(Ui.Panel1, 1, 0, 2, 1);
        Ui.FormLayout->addWidget(Finder, 2, 1);
        Ui.FormLayout->addWidget(Ui.StatusBar1, 3, 0, 1, 2);
        Ui.Panel1->lower();
    }
    return *Finder;
}

void TFormFind::Open(QMainWindow& window) {
    Bar().Open();
    ShowIn(window);
}

// Where the form scrolls, to the find bar, so that it shows whole.
void TFormFind::ShowIn(QMainWindow& window) {
    auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
    if (scroll == nullptr || Finder == nullptr || Finder->isHidden())
        return;
    Form.layout()->activate();
    scroll->ensureWidgetVisible(Finder, 0, 0);
}

void TFormFind::Next(QMainWindow& window) {
    if (Bar().isHidden() || Bar().Field().text().isEmpty())
        Open(window);
    Bar().FindNext();
}

void TFormFind::Previous(QMainWindow& window) {
    if (Bar().isHidden() || Bar().Field().text().isEmpty())
        Open(window);
    Bar().FindPrevious();
}

void TFormFind::Refresh() {
    if (Finder != nullptr)
        Finder->Refresh();
}
