#pragma once

#include "InputCheck.h"

#include <QCoreApplication>
#include <QString>

// Why the input file cannot be read, in German: one table for Start's box and the notes of a followed
// file, which name the file, and the compare window's box, which names it above the cause.
class TInputProblem {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    // "Die Datei "a.x19" gibt es nicht."; empty for None.
    static QString Text(TInputCheck::TProblem problem, const QString& path);
    // "Die Datei gibt es nicht."; empty for None.
    static QString Text(TInputCheck::TProblem problem);
};
