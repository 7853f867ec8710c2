#include "ListingSave.h"

#include "Dateiname.h"
#include "InputPath.h"
#include "ListingNotes.h"
#include "Memo.h"
#include "NameIconProvider.h"
#include "WholeFile.h"

#include <QFileDialog>
#include <QFileInfo>

QString TListingSave::Run(QWidget& parent, const TRunner& run, const TReporter& report,
                          const std::string& inputFile, std::string_view area, bool& windows1252,
                          const TWriter& write) {
    const QStringList filters = {tr("Text UTF-8 (*.txt)"), tr("Text Windows-1252 (*.txt)")};
    QFileDialog dialog(&parent, tr("Listing speichern"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    TNameIconProvider::Use(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    const TDateiName input(inputFile);
    dialog.setDirectory(TInputPath::Shown(input.GetDir()));
    dialog.selectFile(SuggestedName(TInputPath::Shown(input.GetFileName()), area));
    dialog.selectNameFilter(filters.at(windows1252 ? 1 : 0));
    if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().first();
    const bool chosen = dialog.selectedNameFilter() == filters.at(1);
    QString error;
    if (!write(path, chosen, error)) {
        report({QStringLiteral("Disassembler"),
                tr("Das Listing wurde nicht nach \"%1\" gespeichert: %2").arg(path, error), true});
        return {};
    }
    windows1252 = chosen;
    return path;
}

// The input file's name with the area listed: "geraet_UserTexte.txt".
QString TListingSave::SuggestedName(const QString& inputName, std::string_view area) {
    QString name = QFileInfo(inputName).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("Listing");
    if (!area.empty())
        name += QStringLiteral("_") + QString::fromLatin1(area.data(), qsizetype(area.size()));
    return name + QStringLiteral(".txt");
}

// Replaces the file as a whole, or leaves it as it was. In Windows-1252 the
// file holds the listing's own bytes, as x19list writes them: the memo shows
// the five bytes that the code page leaves undefined all alike.
bool TListingSave::Write(const QString& path, bool windows1252, const TMemo& lines, const QStringList& shown,
                         QString& error) {
    QByteArray bytes;
    if (windows1252) {
        for (std::size_t i = 0; i < lines.Count(); ++i)
            bytes +=
                QByteArray::fromStdString(TListingNotes::German(lines.Lines()[i], lines.Infos()[i])) + '\n';
    } else {
        const QString text = shown.join(QChar(u'\n'));
        bytes = text.isEmpty() ? QByteArray() : (text + QChar(u'\n')).toUtf8();
    }
    TWholeFile file;
    if (!file.Write(path, bytes)) {
        error = file.Error();
        return false;
    }
    return true;
}
