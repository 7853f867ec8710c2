#pragma once

#include "ListingOptions.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class TFormMain;
class TMainMenu;

// The main window's menu bar: every entry in the order shown, with its keys and the window's function.
class TFormMenu {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    // Runs a handler, showing what it throws.
    using TGuard = std::function<void(const std::function<void()>&)>;

    static void Build(TMainMenu& menu, TFormMain& form, const TGuard& guarded);
    // The object name of the view option's entry.
    static QString ViewOptionAction(bool TListingOptions::*option);
};
