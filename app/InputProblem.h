#pragma once

#include "InputCheck.h"

#include <QCoreApplication>
#include <QString>

// Why the input file cannot be read, naming it: one table for Start's box and the notes of a followed file.
class TInputProblem {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    static QString Text(TInputCheck::TProblem problem, const QString& path);
};
