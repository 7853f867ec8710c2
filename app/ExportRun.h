#pragma once

#include "AddressRange.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;
class THexFileData;

// The listed ranges of the image, or ranges typed in the export dialog, as a file for other tools: the
// export dialog, then the save dialog whose typed extension, else its file type, chooses the format; the
// file is replaced as a whole or not at all.
class TExportRun {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    using TRunner = std::function<int(QDialog&)>;
    using TReporter = std::function<void(const TMessageBox::TMessage&)>;

    // The path written; empty when nothing was (cancelled, or said why through report). An image that a
    // bad record left incomplete (imageNote says so) is not exported, as x19list does not.
    static QString Run(QWidget& parent, const TRunner& run, const TReporter& report,
                       const THexFileData& image, const std::vector<TAddressRange>& listed,
                       const QString& imageNote, const std::string& inputFile);
};
