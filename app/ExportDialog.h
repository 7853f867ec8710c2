#pragma once

#include "AddressRange.h"
#include "ImageExport.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// Asks what to export: the ranges (the listed area to begin with, or any typed
// as START-END or START+LENGTH, or areas named as x19list names them, several
// apart by spaces or commas), a fill byte
// for unwritten bytes and the record size. The format follows from the file
// filter chosen afterwards in the save dialog.
//
//   TExportDialog dialog({{0x20000, 0x201FF}}, &window);
//   if (dialog.exec() == QDialog::Accepted) { dialog.Ranges(); dialog.Options(format); }
class TExportDialog : public QDialog {
    Q_OBJECT

public:
    TExportDialog(const std::vector<TAddressRange>& listed, QWidget* parent);

    const std::vector<TAddressRange>& Ranges() const { return Chosen; }
    TExportOptions Options(TExportFormat format) const;
    // The file filters of the save dialog, one a format, in the order of Formats().
    static QStringList Filters();
    static const std::vector<TExportFormat>& Formats();
    // The file suffix of each filter, in the same order.
    static QStringList Suffixes();
    // The format of a file's name: the filter whose patterns hold its extension ("x.bin" is Binary
    // whatever the filter), else the filter chosen (an index of Filters()).
    static TExportFormat FormatOf(const QString& path, qsizetype chosenFilter);
    static QString RangeText(const std::vector<TAddressRange>& ranges);

    void accept() override;

private:
    static QString Take(const std::string& part, std::vector<TAddressRange>& ranges);

    QLineEdit* RangeEdit;
    QLineEdit* FillEdit;
    QComboBox* RecordSize;
    QLabel* Problem;
    std::vector<TAddressRange> Chosen;
    std::optional<std::uint8_t> Fill;
};
