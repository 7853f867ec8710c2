#pragma once

#include "ErrorReport.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>

// What a report of the image says is wrong with the file, in German with the file's line and the record
// ("Zeile 30 ist unvollständig: :1000…"), for the status bar and the notes of a followed file: the program's
// classes and source lines stay in the report's own box.
class TFaultNote {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    // line: the file's line (from 1) where the build stopped; 0 where no line is to blame.
    static QString Text(const TErrorReport::TShown& report, std::size_t line);

private:
    static QString Record(const TErrorReport::TShown& report);
};
