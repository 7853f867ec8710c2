#pragma once

#include "PdfTarget.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QPrinter;
class QWidget;

// Printing the main window's listing: the printer (made when first needed), its set-up dialog, "Drucken",
// and a PDF file offered where no printer is installed or asked for through "Als PDF drucken…".
class TListingPrint {
    Q_DECLARE_TR_FUNCTIONS(TListingPrint)

public:
    // What the window does for it.
    struct THooks {
        std::function<QStringList()> Lines; // the memo's lines
        std::function<QString()> SuggestedPdf;
        TPdfTarget::TDialogRunner RunDialog;
        std::function<void(const QString& text)> Report; // why a print failed, in a box
        std::function<void(const QString& note)> Note;   // where a print to a file went, in the status bar
    };

    TListingPrint(QWidget& window, THooks hooks);
    ~TListingPrint();

    QPrinter& Printer();
    // Without a printer the set-up dialog has nothing to offer (on Windows it does not even open): a PDF
    // file is offered instead.
    void Setup();
    void Print();
    // A PDF file of its own, whatever the printer set up: the next Print prints as before.
    void PrintToPdf();
    // Beside the input, named as the saved listing is: "geraet_UserTexte.pdf".
    static QString PdfBeside(const std::string& input, std::string_view areaName);

private:
    void PrintOn(QPrinter& target);

    QWidget& Window;
    THooks Hooks;
    std::unique_ptr<QPrinter> Device;
};
