#include "CommandLine.h"

#include "ProjectVersion.h"
#include "StandardStreams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMessageBox>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

void Describe(QCommandLineParser& parser, const QString& description, const QString& file) {
    parser.setApplicationDescription(description);
    parser.addPositionalArgument(QStringLiteral("datei"), file, QStringLiteral("[datei]"));
}

} // namespace

QString TCommandLine::Description() {
    return QStringLiteral("KD358vano Disassembler: listet das User-Software-Speicherabbild des KD358 "
                          "aus seiner Compiler-Ausgabedatei.");
}

QString TCommandLine::FileDescription() {
    return QStringLiteral("Compiler-Ausgabedatei (.x19), die ins Eingabefeld kommt.");
}

TCommandLine::TAnswer TCommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    Describe(parser, Description(), FileDescription());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    TAnswer answer;
    if (!parser.parse(arguments))
        answer = {TKind::Wrong, {}, WrongCall(parser.unknownOptionNames(), parser.errorText()), 64};
    else if (parser.positionalArguments().size() > 1)
        answer = {TKind::Wrong,
                  {},
                  WrongCall({}, QStringLiteral("Nur eine Datei kann ins Eingabefeld kommen.")),
                  64};
    else if (parser.isSet(help))
        answer = {TKind::Help, {}, GermanHelp(), 0};
    else if (parser.isSet(QStringLiteral("help-all")))
        answer = {TKind::HelpAll, {}, GermanHelp(), 0};
    else if (parser.isSet(version))
        answer = {TKind::Version, {}, QStringLiteral("Disassembler " DISASSEMBLER_VERSION "\n"), 0};
    else
        answer.Files = parser.positionalArguments();
    return answer;
}

// Qt's help names its own options in English; the window speaks German throughout. Qt's options are not
// described here but by --help-all, where Qt writes them: they are Qt's, in its documentation (on Windows,
// where --help-all is --help, not at all).
QString TCommandLine::GermanHelp() {
#ifdef Q_OS_WIN
    const QString qtOptions;
#else
    const QString qtOptions =
        QStringLiteral("  --help-all: zeigt dazu die Optionen von Qt, in Qts Worten (englisch).\n");
#endif
    return QStringLiteral("Aufruf: Disassembler [Optionen] [datei]\n\n%1\n\n"
                          "Argumente:\n  datei: %2\n\n"
                          "Optionen:\n"
                          "  -h, --help: zeigt diese Hilfe.\n"
                          "%3"
                          "  -v, --version: zeigt die Version.\n")
        .arg(Description(), FileDescription(), qtOptions);
}

// Qt's reasons are English: the answer names the unknown options itself, as they were typed.
QString TCommandLine::WrongCall(const QStringList& unknown, const QString& error) {
    QString reason = error;
    if (!unknown.isEmpty()) {
        QStringList typed;
        for (const QString& name : unknown)
            typed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        reason = (typed.size() == 1 ? QStringLiteral("Unbekannte Option „%1“.")
                                    : QStringLiteral("Unbekannte Optionen „%1“."))
                     .arg(typed.join(QStringLiteral("“, „")));
    } else if (error.startsWith(QStringLiteral("Unexpected value after"))) {
        reason = QStringLiteral("Die Optionen nehmen keinen Wert.");
    }
    return QStringLiteral("Disassembler: %1\nAufruf: Disassembler --help\n").arg(reason);
}

bool TCommandLine::AsksForHelpOrVersion(int argc, char** argv) {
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

bool TCommandLine::Writes(const TAnswer& answer) {
#ifdef Q_OS_WIN
    // A script that reads the answer (a pipe, a file) gets it as text; a prompt or the Explorer a box.
    return TStandardStreams::IsFileOrPipe(answer.Kind == TKind::Wrong ? 2 : 1);
#else
    Q_UNUSED(answer)
    return true;
#endif
}

int TCommandLine::Give(const TAnswer& answer) {
#ifdef Q_OS_WIN
    if (!Writes(answer))
        return ShowInBox(answer);
#else
    if (answer.Kind == TKind::HelpAll) {
        // Qt alone knows its options' help: it writes it with them and ends the program.
        QCommandLineParser parser;
        Describe(parser, Description(), FileDescription());
        parser.addHelpOption();
        parser.addVersionOption();
        parser.process(QCoreApplication::arguments());
    }
#endif
    return Write(answer);
}

#ifdef Q_OS_WIN
int TCommandLine::ShowInBox(const TAnswer& answer) {
    QMessageBox box(answer.Kind == TKind::Wrong ? QMessageBox::Critical : QMessageBox::Information,
                    QStringLiteral("Disassembler"), answer.Text.trimmed(), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("CommandLineAnswer"));
    box.exec();
    return answer.Status;
}
#endif

// A wrong call on standard error; a failed write of an answer (a full disk) gives status 2 and says
// so, as x19list does. UTF-8 on Windows too, as x19list writes.
int TCommandLine::Write(const TAnswer& answer) {
#ifdef Q_OS_WIN
    const QByteArray bytes = answer.Text.toUtf8();
#else
    const QByteArray bytes = answer.Text.toLocal8Bit();
#endif
    if (answer.Kind == TKind::Wrong) {
        std::fputs(bytes.constData(), stderr);
        return answer.Status;
    }
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "Disassembler: Die Ausgabe konnte nicht geschrieben werden: %s\n",
                     std::strerror(error));
        return 2;
    }
    return answer.Status;
}
