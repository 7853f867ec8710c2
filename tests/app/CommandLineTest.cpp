/*
 * Runs TCommandLine::Parse on short argument lists and checks the answer's Kind, Status, Files and
 * Text. Qt Test calls each test once per row of the _data slot of the same name, and QFETCH reads
 * the row's columns. The German tests look for wanted phrases and for English words that must not
 * appear. The Windows test hands the answer to ShowInBox, while a timer reads the modal box and
 * closes it so that the call can return.
 */
#include "CommandLine.h"
#include "ProjectVersion.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The window's command line: what each call answers, and on Windows the box that shows it.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void answersInGerman_data();
    void answersInGerman();
#ifdef Q_OS_WIN
    void answersInAGermanBox_data();
    void answersInAGermanBox();
#endif
};

// Lets a QVariant hold the enum, which addColumn and QFETCH need; it has to stand at file scope,
// ahead of both uses.
Q_DECLARE_METATYPE(TCommandLine::TKind)

void CommandLineTest::parses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TCommandLine::TKind>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("files");
    using K = TCommandLine::TKind;
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    QTest::newRow("--help") << QStringList{s("--help")} << K::Help << 0 << QStringList{};
    QTest::newRow("-h") << QStringList{s("-h")} << K::Help << 0 << QStringList{};
    QTest::newRow("--help-all") << QStringList{s("--help-all")} << K::HelpAll << 0 << QStringList{};
    QTest::newRow("--version") << QStringList{s("--version")} << K::Version << 0 << QStringList{};
    QTest::newRow("-v") << QStringList{s("-v")} << K::Version << 0 << QStringList{};
    QTest::newRow("unknown option") << QStringList{s("--gibts-nicht")} << K::Wrong << 64 << QStringList{};
    // Each file alone would be accepted: the second one makes the call wrong.
    QTest::newRow("two files") << QStringList{s("a.x19"), s("b.x19")} << K::Wrong << 64 << QStringList{};
    QTest::newRow("a file") << QStringList{s("a.x19")} << K::Window << 0 << QStringList{s("a.x19")};
    // After "--" everything counts as a file name, so "--help" lands in Files and the window
    // opens.
    QTest::newRow("a file named like an option")
        << QStringList{s("--"), s("--help")} << K::Window << 0 << QStringList{s("--help")};
    QTest::newRow("nothing") << QStringList{} << K::Window << 0 << QStringList{};
}

void CommandLineTest::parses() {
    QFETCH(QStringList, arguments);
    QFETCH(TCommandLine::TKind, kind);
    QFETCH(int, status);
    QFETCH(QStringList, files);
    // Parse takes the program name as first element, as QCoreApplication::arguments() gives it;
    // the rows leave it out, so the "nothing" row arrives as a list of one.
    arguments.prepend(QStringLiteral("Disassembler"));
    const TCommandLine::TAnswer answer = TCommandLine::Parse(arguments);
    QCOMPARE(answer.Kind, kind);
    QCOMPARE(answer.Status, status);
    QCOMPARE(answer.Files, files);
    // Holds both ways: an answer that opens the window has no text, and every other kind must have
    // something to say.
    QCOMPARE(answer.Text.isEmpty(), kind == TCommandLine::TKind::Window);
}

// On every system: Qt's own help and reasons are English.
void CommandLineTest::answersInGerman_data() {
    QTest::addColumn<QString>("argument"); // the arguments, a space between them
    QTest::addColumn<QStringList>("says");
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    QTest::newRow("--help") << s("--help")
                            << QStringList{
                                   s("Aufruf: Disassembler [Optionen] [datei]"),
                                   s("-h, --help: zeigt diese Hilfe."),
                                   s("-v, --version: zeigt die Version."),
                                   s("datei: Compiler-Ausgabedatei (.x19), die ins Eingabefeld kommt.")};
    // One string across the line break, so the hint must follow the reason directly on its own
    // line.
    QTest::newRow("unknown option") << s("--gibts-nicht")
                                    << QStringList{s("Disassembler: Unbekannte Option „--gibts-nicht“.\n"
                                                     "Aufruf: Disassembler --help\n")};
    // A known option still fails when a value is attached to it.
    QTest::newRow("a value") << s("--version=1") << QStringList{s("Die Optionen nehmen keinen Wert.")};
}

void CommandLineTest::answersInGerman() {
    QFETCH(QString, argument);
    QFETCH(QStringList, says);
    // "a.x19 b.x19" becomes two arguments; a single argument with a space in it can't be written
    // in a row.
    const TCommandLine::TAnswer answer =
        TCommandLine::Parse(QStringList{QStringLiteral("Disassembler")} + argument.split(QLatin1Char(' ')));
    for (const QString& text : says)
        QVERIFY2(answer.Text.contains(text), qPrintable(answer.Text));
    // The search is case-sensitive and takes whole pieces, so the German "Optionen" and
    // "Argumente:" pass.
    for (const char* english : {"Usage", "Options:", "Arguments:", "Displays", "Unknown", "Unexpected"})
        QVERIFY2(!answer.Text.contains(QString::fromUtf8(english)), qPrintable(answer.Text));
}

#ifdef Q_OS_WIN
void CommandLineTest::answersInAGermanBox_data() {
    QTest::addColumn<QString>("argument"); // the arguments, a space between them
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("says");
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    const QStringList help{s("Aufruf: Disassembler [Optionen] [datei]"), s("-h, --help: zeigt diese Hilfe."),
                           s("-v, --version: zeigt die Version."), s("Argumente:"),
                           s("datei: Compiler-Ausgabedatei (.x19), die ins Eingabefeld kommt.")};
    QTest::newRow("--help") << s("--help") << 0 << help;
    QTest::newRow("--help-all") << s("--help-all") << 0 << help;
    QTest::newRow("--version") << s("--version") << 0 << QStringList{s("Disassembler " DISASSEMBLER_VERSION)};
    QTest::newRow("unknown option") << s("--gibts-nicht") << 64
                                    << QStringList{s("Unbekannte Option „--gibts-nicht“."),
                                                   s("Aufruf: Disassembler --help")};
    // "-xy" is read as two short options, x and y, hence the plural and both names.
    QTest::newRow("unknown short options")
        << s("-xy") << 64 << QStringList{s("Unbekannte Optionen „-x“, „-y“.")};
    QTest::newRow("two files") << s("a.x19 b.x19") << 64
                               << QStringList{s("Nur eine Datei kann ins Eingabefeld kommen.")};
    QTest::newRow("a value") << s("--help=1") << 64 << QStringList{s("Die Optionen nehmen keinen Wert.")};
}

void CommandLineTest::answersInAGermanBox() {
    QFETCH(QString, argument);
    QFETCH(int, status);
    QFETCH(QStringList, says);
    QString shown;
    QTimer closer;
    // Until the box is up there is no active modal widget and a tick does nothing; the next one
    // tries again. The text is copied before accept() ends the box.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    // Must run before ShowInBox, which comes back only once the box is closed.
    closer.start(20);
    const TCommandLine::TAnswer answer =
        TCommandLine::Parse(QStringList{QStringLiteral("Disassembler")} + argument.split(QLatin1Char(' ')));
    QCOMPARE(TCommandLine::ShowInBox(answer), status);
    // If no box was caught, shown is still empty and the first phrase fails here.
    for (const QString& text : says)
        QVERIFY2(shown.contains(text), qPrintable(shown));
    // Qt's own help and reasons are English.
    for (const char* english : {"Usage", "Options:", "Arguments:", "Displays", "Unknown", "Unexpected"})
        QVERIFY2(!shown.contains(QString::fromUtf8(english)), qPrintable(shown));
}
#endif

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
