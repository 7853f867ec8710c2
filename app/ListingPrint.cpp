#include "ListingPrint.h"

#include "Dateiname.h"
#include "InputPath.h"
#include "ListingPrinter.h"
#include "ListingSave.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

TListingPrint::TListingPrint(QWidget& window, THooks hooks) : Window(window), Hooks(std::move(hooks)) {}

TListingPrint::~TListingPrint() = default;

// Made when first needed: with the file dialog it took as long as the rest of the window's start.
QPrinter& TListingPrint::Printer() {
    if (!Device) {
        Device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Device->setDocName(QLatin1String(TListingPrinter::JobTitle));
    }
    return *Device;
}

void TListingPrint::Setup() {
    if (!TPdfTarget::PrinterInstalled()) {
        TPdfTarget::Offer(&Window, Printer(), Hooks.SuggestedPdf(), Hooks.RunDialog);
        return;
    }
    QPrintDialog dialog(&Printer(), &Window);
    Hooks.RunDialog(dialog);
}

void TListingPrint::Print() {
    if (Printer().outputFileName().isEmpty() && !TPdfTarget::PrinterInstalled() &&
        !TPdfTarget::Offer(&Window, Printer(), Hooks.SuggestedPdf(), Hooks.RunDialog))
        return;
    PrintOn(Printer());
}

void TListingPrint::PrintToPdf() {
    const std::unique_ptr<QPrinter> pdf = TListingPrinter::Renewed(Printer());
    if (TPdfTarget::Choose(&Window, *pdf, Hooks.SuggestedPdf(), Hooks.RunDialog))
        PrintOn(*pdf);
}

void TListingPrint::PrintOn(QPrinter& target) {
    TListingPrinter printer(target);
    if (!printer.Print(Hooks.Lines())) {
        Hooks.Report(printer.Failure());
        return;
    }
    if (!target.outputFileName().isEmpty())
        Hooks.Note(tr("Gedruckt nach %1").arg(QDir::toNativeSeparators(target.outputFileName())));
}

QString TListingPrint::PdfBeside(const std::string& input, std::string_view areaName) {
    const TDateiName name(input);
    QString pdf = TListingSave::SuggestedName(TInputPath::Shown(name.GetFileName()), areaName);
    pdf.replace(pdf.size() - 4, 4, QStringLiteral(".pdf"));
    const QString folder = TInputPath::Shown(name.GetDir());
    return folder.isEmpty() ? pdf : QDir(folder).filePath(pdf);
}
