#include "CommandLine.h"
#include "InputPath.h"
#include "ProjectVersion.h"
#include "Translation.h"
#include "Unitmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>
#include <filesystem>
#include <string>

namespace {

void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Disassembler"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DISASSEMBLER_VERSION));
}

// The argument's bytes as given, so that a name that is not valid in the file
// system's encoding still opens.
std::string ArgumentBytes(const QString& file, int argc, char** argv) {
#ifdef Q_OS_WIN
    // Windows passes the arguments as UTF-16 (QCoreApplication::arguments); argv is in the ANSI code page.
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return TInputPath::Bytes(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
#else
    for (int i = argc - 1; i > 0; --i)
        if (QFile::decodeName(argv[i]) == file)
            return std::filesystem::absolute(argv[i]).lexically_normal().string();
    return QFile::encodeName(QFileInfo(file).absoluteFilePath()).toStdString();
#endif
}

int RunWindow(QApplication& application, const QStringList& files, int argc, char** argv) {
    TFormMain window;
    if (!files.isEmpty())
        window.OpenedWith(ArgumentBytes(files.first(), argc, argv));
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version are answered without a window where they are written (Linux, or a file
    // or a pipe on Windows), also without a display; a box needs the QApplication.
    if (TCommandLine::AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication console(argc, argv);
        SetIdentity();
        const TCommandLine::TAnswer answer = TCommandLine::Parse(QCoreApplication::arguments());
        if (answer.Kind != TCommandLine::TKind::Window && TCommandLine::Writes(answer))
            return TCommandLine::Give(answer);
    }
    QApplication application(argc, argv);
    SetIdentity();
    TTranslation::LoadGerman(application);
    const TCommandLine::TAnswer answer = TCommandLine::Parse(QCoreApplication::arguments());
    if (answer.Kind != TCommandLine::TKind::Window)
        return TCommandLine::Give(answer);
    const QStringList& files = answer.Files;
    QGuiApplication::setDesktopFileName(QStringLiteral("disassembler"));
    try {
        return RunWindow(application, files, argc, argv);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Disassembler"), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
