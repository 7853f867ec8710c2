#include "InputPath.h"
#include "ProjectVersion.h"
#include "Translation.h"
#include "Unitmain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("KD358vano Disassembler: listet das User-Software-Speicherabbild des KD358 "
                       "aus seiner Compiler-Ausgabedatei."));
    parser.addPositionalArgument(QStringLiteral("datei"),
                                 QStringLiteral("Compiler-Ausgabedatei (.x19), die ins Eingabefeld kommt."),
                                 QStringLiteral("[datei]"));
}

void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Disassembler"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DISASSEMBLER_VERSION));
}

#ifndef Q_OS_WIN
// The answer to --help or --version; a failed write (a full disk) ends the program with
// status 2 and says so, as x19list does.
[[noreturn]] void Answer(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "Disassembler: Die Ausgabe konnte nicht geschrieben werden: %s\n",
                     std::strerror(error));
        std::_Exit(2);
    }
    std::exit(0);
}
#endif

// Wrong options end the program with status 64, as with x19list.
QStringList InputFiles(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (parser.positionalArguments().size() > 1)
        error = QStringLiteral("Nur eine Datei kann ins Eingabefeld kommen.");
    if (!error.isEmpty()) {
        std::fputs(qPrintable(QStringLiteral("Disassembler: %1\nAufruf: Disassembler --help\n").arg(error)),
                   stderr);
        std::exit(64);
    }
#ifdef Q_OS_WIN
    // Without a console Qt answers in a message box.
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
#else
    if (parser.isSet(help))
        Answer(parser.helpText());
    if (parser.isSet(version))
        Answer(QCoreApplication::applicationName() + QLatin1Char(' ') +
               QCoreApplication::applicationVersion() + QLatin1Char('\n'));
#endif
    return parser.positionalArguments();
}

// --help and --version are answered on the terminal, also without a display.
bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") // the rest are file names
            return false;
        for (const std::string_view option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (argument == option)
                return true;
    }
    return false;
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
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication console(argc, argv);
        SetIdentity();
        InputFiles(QCoreApplication::arguments());
    }
    QApplication application(argc, argv);
    SetIdentity();
    TTranslation::LoadGerman(application);
    const QStringList files = InputFiles(QCoreApplication::arguments());
    QGuiApplication::setDesktopFileName(QStringLiteral("disassembler"));
    try {
        return RunWindow(application, files, argc, argv);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Disassembler"), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
