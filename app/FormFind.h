#pragma once

#include "FindBar.h"

#include <utility>

class QWidget;

namespace Ui {
class FormMain;
}

// The main window's find bar: made when first opened, in the form's row below the memo (and the values
// beside it), above the status bar.
class TFormFind {
public:
    TFormFind(Ui::FormMain& ui, QWidget& form, TFindBar::TByteFinder search)
        : Ui(ui), Form(form), Search(std::move(search)) {}

    TFindBar& Bar();
    // Null until first opened.
    TFindBar* Made() const { return Finder; }
    void Open();
    // The next / previous match; an empty or closed bar opens first.
    void Next();
    void Previous();
    // The matches found anew in a new listing.
    void Refresh();

private:
    Ui::FormMain& Ui;
    QWidget& Form;
    TFindBar::TByteFinder Search;
    TFindBar* Finder = nullptr;
};
