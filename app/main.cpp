#include "Unitmain.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <exception>

namespace {

int RunWindow(QApplication& application) {
    TFormMain window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.SetInputPath(QFileInfo(arguments.at(1)).absoluteFilePath());
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Disassembler");
    QGuiApplication::setDesktopFileName("disassembler");
    try {
        RunWindow(application);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Disassembler", QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
