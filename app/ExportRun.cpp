/*
 * Takes an export from the first question to the finished file: it refuses when nothing is listed
 * or the image is incomplete, asks for ranges, asks for a file, builds the whole text in memory
 * and writes it. Both dialogs go through the run callback and messages through report, so the
 * caller decides how they are shown. Leaving either dialog ends the run before anything is
 * written.
 */
#include "ExportRun.h"

#include "Dateiname.h"
#include "ExportDialog.h"
#include "HexFileData.h"
#include "ImageExport.h"
#include "InputPath.h"
#include "NameIconProvider.h"
#include "WholeFile.h"

#include <QFileDialog>
#include <QFileInfo>

QString TExportRun::Run(QWidget& parent, const TRunner& run, const TReporter& report,
                        const THexFileData& image, const std::vector<TAddressRange>& listed,
                        const QString& imageNote, const std::string& inputFile) {
    if (listed.empty() || !image.HasData()) {
        report({QStringLiteral("Disassembler"),
                tr("Es ist noch nichts gelistet: erst einen Bereich mit Start listen, dann exportieren."),
                true});
        return {};
    }
    // As x19list: an image that a bad record left incomplete is not exported.
    if (!imageNote.isEmpty()) {
        report({QStringLiteral("Disassembler"), imageNote + QChar(u' ') + tr("Es wird nicht exportiert."),
                true});
        return {};
    }
    TExportDialog ranges(listed, &parent);
    // The check for empty ranges also secures the front() used for the suggested name.
    if (run(ranges) != QDialog::Accepted || ranges.Ranges().empty())
        return {};
    QFileDialog dialog(&parent, tr("Exportieren"));
    dialog.setObjectName(QStringLiteral("ExportSaveDialog"));
    TNameIconProvider::Use(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(TExportDialog::Filters());
    // The suffix of the first filter; the connection below changes it along with the filter, so a
    // name typed without an extension gets the one that fits.
    dialog.setDefaultSuffix(TExportDialog::Suffixes().front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        // value() gives an empty suffix for a filter that is not in the list, where at() would
        // fail on the index -1.
        dialog.setDefaultSuffix(TExportDialog::Suffixes().value(TExportDialog::Filters().indexOf(filter)));
    });
    const TDateiName input(inputFile);
    dialog.setDirectory(TInputPath::Shown(input.GetDir()));
    // The input's name with the first range, "kd358-heizung-020000-0201FF".
    dialog.selectFile(QFileInfo(TInputPath::Shown(inputFile)).completeBaseName() + QChar(u'-') +
                      TExportDialog::RangeText({ranges.Ranges().front()}));
    if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().first();
    // The typed extension names the format; one that names none follows the filter.
    const TExportFormat format =
        TExportDialog::FormatOf(path, TExportDialog::Filters().indexOf(dialog.selectedNameFilter()));
    // The string carries binary output as well; its conversion to QByteArray goes by length, so
    // zero bytes do not cut it short.
    const std::string text = TImageExport::Text(image, ranges.Ranges(), ranges.Options(format));
    TWholeFile file;
    if (!file.Write(path, QByteArray::fromStdString(text))) {
        report({QStringLiteral("Disassembler"),
                tr("Nicht nach \"%1\" exportiert: %2").arg(path, file.Error()), true});
        return {};
    }
    return path;
}
