/*
 * Directs a printout to a PDF file: Offer first tells the user that no printer is installed,
 * Choose asks for the file and sets up the printer. Both show their dialogs through the caller's
 * runner. Whether a printer exists is asked of the system unless an assumed answer is set.
 */
#include "PdfTarget.h"

#include "NameIconProvider.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// The class is no QObject and has no tr of its own, so the translation context is named here.
QString Text(const char* text) {
    return QCoreApplication::translate("TPdfTarget", text);
}

} // namespace

bool TPdfTarget::PrinterInstalled() {
    if (Assumed().has_value())
        return *Assumed();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void TPdfTarget::Assume(std::optional<bool> installed) {
    Assumed() = installed;
}

// Three states: no value asks the system, true and false stand in for its answer.
std::optional<bool>& TPdfTarget::Assumed() {
    static std::optional<bool> assumed;
    return assumed;
}

QString TPdfTarget::NoPrinterText() {
    return Text("Es ist kein Drucker installiert. Der Ausdruck kann stattdessen als PDF-Datei "
                "gespeichert werden.");
}

bool TPdfTarget::Offer(QWidget* parent, QPrinter& printer, const QString& suggested,
                       const TDialogRunner& run) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Disassembler"), NoPrinterText(),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("NoPrinterBox"));
    QPushButton* pdf = box.addButton(Text("Als &PDF-Datei…"), QMessageBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("NoPrinterPdf"));
    box.addButton(QMessageBox::Cancel)->setText(Text("Abbrechen"));
    box.setDefaultButton(pdf);
    run(box);
    // The button decides, not the runner's result, so a runner has to get the button clicked.
    // Choose runs only after that; a cancel in either dialog gives false.
    return box.clickedButton() == pdf && Choose(parent, printer, suggested, run);
}

bool TPdfTarget::Choose(QWidget* parent, QPrinter& printer, const QString& suggested,
                        const TDialogRunner& run) {
    QFileDialog dialog(parent, Text("Ausdruck als PDF-Datei speichern"));
    dialog.setObjectName(QStringLiteral("PdfDialog"));
    // Comes before the other settings, because Qt wants a file dialog's options set before its
    // properties.
    TNameIconProvider::Use(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({Text("PDF-Dateien (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo file(suggested);
    // The suggestion is split into folder and name; a relative one is resolved against the current
    // directory.
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The printer is touched only after a file was accepted, so a cancel leaves its settings as
    // they were. The format is set outright and does not hang on the name's suffix.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dialog.selectedFiles().first());
    return true;
}
