#pragma once

#include "MessageBox.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>

class QDialog;
class QWidget;
class TMemo;

// The listing saved as a text file, UTF-8 or Windows-1252 as the save dialog's filter says; the file is
// replaced as a whole or not at all.
class TListingSave {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    using TRunner = std::function<int(QDialog&)>;
    using TReporter = std::function<void(const TMessageBox::TMessage&)>;
    using TWriter = std::function<bool(const QString& path, bool windows1252, QString& error)>;

    // The save dialog, beside the input file with the name of the area listed (empty for none), in the
    // encoding chosen last, which becomes the one chosen now. The path saved; empty when nothing was
    // (cancelled, or said why through report).
    static QString Run(QWidget& parent, const TRunner& run, const TReporter& report,
                       const std::string& inputFile, std::string_view area, bool& windows1252,
                       const TWriter& write);
    static QString SuggestedName(const QString& inputName, std::string_view area);
    // The listing's own bytes in Windows-1252 (with the window's German notes), else the memo's lines
    // (shown) as UTF-8; false with the reason when the file was left as it was.
    static bool Write(const QString& path, bool windows1252, const TMemo& lines, const QStringList& shown,
                      QString& error);
};
