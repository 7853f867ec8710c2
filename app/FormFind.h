#pragma once

#include "FindBar.h"

#include <utility>

class QMainWindow;
class QWidget;

namespace Ui {
class FormMain;
}

// The main window's find bar: made when first opened, below the memo, the status bar one row down and the
// left panel reaching along; where the form scrolls, it scrolls to the bar.
class TFormFind {
public:
    TFormFind(Ui::FormMain& ui, QWidget& form, TFindBar::TByteFinder search)
        : Ui(ui), Form(form), Search(std::move(search)) {}

    TFindBar& Bar();
    // Null until first opened.
    TFindBar* Made() const { return Finder; }
    void Open(QMainWindow& window);
    // The next / previous match; an empty or closed bar opens first.
    void Next(QMainWindow& window);
    void Previous(QMainWindow& window);
    // The matches found anew in a new listing.
    void Refresh();

private:
    void ShowIn(QMainWindow& window);

    Ui::FormMain& Ui;
    QWidget& Form;
    TFindBar::TByteFinder Search;
    TFindBar* Finder = nullptr;
};
