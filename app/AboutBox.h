#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// "Über Disassembler": the program's name and version, what it does, and the parts of others it holds
// with where their licences are.
class TAboutBox {
    Q_DECLARE_TR_FUNCTIONS(TAboutBox)

public:
    static QString PartsByOthers();
    // The box over the window, run through the window's dialog runner.
    static void Show(QWidget& window, const QString& version, const std::function<int(QDialog&)>& run);
};
