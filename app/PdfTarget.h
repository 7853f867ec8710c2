#pragma once

#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// Printing where no printer is installed, and printing to a PDF file on every
// platform (Qt writes the PDF itself): the question whether a printout should
// go to a PDF file, and the choice of that file, both through Qt's own dialogs.
class TPdfTarget {
public:
    using TDialogRunner = std::function<int(QDialog&)>;

    // Whether the system has a printer; Assume overrides the answer (null: ask the system again).
    static bool PrinterInstalled();
    static void Assume(std::optional<bool> installed);

    // Says that no printer is installed and offers a PDF file instead; false
    // when the user wants none. Otherwise the printer writes that file.
    static bool Offer(QWidget* parent, QPrinter& printer, const QString& suggested, const TDialogRunner& run);
    // Asks for the PDF file, starting at the suggested one (a path ending in
    // ".pdf"); false when cancelled. Otherwise the printer writes that file.
    static bool Choose(QWidget* parent, QPrinter& printer, const QString& suggested,
                       const TDialogRunner& run);

    static QString NoPrinterText();

private:
    static std::optional<bool>& Assumed();
};
