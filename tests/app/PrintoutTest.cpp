/*
 * Prints memo text through the form's own print button into PDF files, then reads them back with
 * pdftotext and pdfinfo and compares lines, title and page count with the memo. The tests share
 * one path: NewForm gives a form with an empty memo, PrintTo aims its printer at a file and
 * clicks, and Run starts the reading tool, directly or by way of wine. Message boxes arrive in
 * Shown, which is cleared before each test, so an empty Shown means that the print reported no
 * error.
 */
#include "ListingPrinter.h"
#include "MessageBox.h"
#include "TestSystem.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "WineHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Under wine the printed PDF holds its pages and title, but its text comes
// out in a form that pdftotext does not read back: the text checks run on
// Linux, the print itself (no error, a PDF of pages) under wine too.
#define SKIP_TEXT_UNDER_WINE(pdf)                                                                            \
    if (TWineHost::Present()) {                                                                              \
        QVERIFY(QFileInfo(pdf).size() > 500);                                                                \
        QSKIP("under wine the PDF's text is not read back by pdftotext");                                    \
    }

// Prints through the window's buttons to PDF files and reads them back with
// the poppler tools.
class PrintoutTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    // A failure comes back as text, for example "<pdfinfo failed>". No expected value looks like
    // that, so the comparison in the test fails and names the tool.
    static QString Run(const QString& program, const QStringList& arguments) {
        if (TWineHost::Present())
            return RunOnLinuxSide(program, arguments);
        QProcess process;
        process.start(program, arguments);
        // waitForFinished is false both when the program could not start and when 30 seconds run
        // out, so the exit code counts only after a real end.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<") + program + QStringLiteral(" failed>");
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Under wine the poppler tools are Linux programs: wine's "start /unix" runs
    // them, with the files' Linux paths, their output going to a file that
    // appears (renamed into place) once they are done: start does not wait.
    static QString RunOnLinuxSide(const QString& program, QStringList arguments) {
        // Only arguments that name an existing file are translated; options such as -layout and
        // the lone "-" pass through unchanged. The list is a copy, so the caller keeps its own
        // paths.
        for (QString& argument : arguments)
            if (QFileInfo::exists(argument))
                argument = QString::fromStdString(TWineHost::UnixPath(argument.toStdString()));
        // A new folder for each call, removed on return: an output.txt from an earlier call can
        // never pass for this one's.
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("output.txt"));
        const QString failed = QStringLiteral("<") + program + QStringLiteral(" failed>");
        const QString unixFolder = QString::fromStdString(TWineHost::UnixPath(folder.path().toStdString()));
        QProcess process;
        // In the script $1 is the output path, and shift leaves the tool with its arguments in
        // "$@"; the extra "sh" only fills $0. The rename follows only a successful run, so a
        // failed tool leaves no output.txt.
        process.start(
            QStringLiteral("start.exe"),
            QStringList{QStringLiteral("/unix"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                        QStringLiteral(R"(out="$1"; shift; "$@" > "$out.part" && mv "$out.part" "$out")"),
                        QStringLiteral("sh"), unixFolder + QStringLiteral("/output.txt"),
                        QStringLiteral("/usr/bin/") + program} +
                arguments);
        // This waits for start.exe alone; the tool itself may still be running, which is why the
        // loop below looks for its file.
        if (unixFolder.isEmpty() || !process.waitForFinished(30000))
            return failed;
        // At most 600 rounds of 50 ms, so 30 seconds, the same limit as on the direct path.
        for (int wait = 0; wait < 600 && !QFileInfo::exists(output); ++wait)
            QTest::qWait(50);
        QFile result(output);
        // A tool that failed and one that took too long both end here, since in either case the
        // file is not there.
        if (!result.open(QIODevice::ReadOnly))
            return failed;
        return QString::fromUtf8(result.readAll());
    }
    // The last "-" sends the text to standard output, where Run collects it.
    static QString PdfText(const QString& pdf) {
        return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                 QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    }
    static QString PdfInfo(const QString& pdf) { return Run(QStringLiteral("pdfinfo"), {pdf}); }

    // Columns of the print font between the left edge of the printable area
    // and the first word of the first page.
    static double FirstWordColumn(const QString& pdf, qreal left) {
        const QString boxes =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        // The groups are the word's left edge, its right edge and its text, the edges in points.
        static const QRegularExpression word(
            QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]+)</word>)re"));
        const QRegularExpressionMatch match = word.match(boxes);
        if (!match.hasMatch())
            return -1;
        const double xMin = match.captured(1).toDouble();
        // The word's width divided by its length gives the width of one column, which holds for a
        // fixed-width font. With left at 20 and a word of 10 characters from 92 to 152, a column
        // is 6 wide and the result is (92 - 20) / 6 = 12. Without a word the result is -1, which
        // no test expects.
        const double charWidth = (match.captured(2).toDouble() - xMin) / match.captured(3).size();
        return (xMin - left) / charWidth;
    }

    // With an empty memo.
    std::unique_ptr<TFormMain> NewForm() {
        // The class name is needed: this method hides the fixture's, and a plain NewForm() would
        // call itself.
        auto form = TWindowFixture::NewForm();
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->clear();
        return form;
    }
    // The settings stay in the form's printer, so later clicks on the same form print to the same
    // file. The format comes first because an empty file name takes the printer away from file
    // output again, which printWithoutPrinterShowsAnError relies on.
    void PrintTo(TFormMain& form, const QString& pdf) {
        form.Printer().setOutputFormat(QPrinter::PdfFormat);
        form.Printer().setOutputFileName(pdf);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("ButtonDrucken")), Qt::LeftButton);
    }
    // The printed lines without the page breaks and the trailing blanks of a page.
    static QStringList PrintedLines(const QString& text) {
        // pdftotext puts the form feed right before the next page's first line, so it is removed,
        // not split at: "\fZeile 60" becomes "Zeile 60". Empty lines between printed ones stay;
        // only those at the very end go.
        QStringList lines = QString(text).remove(u'\f').split(u'\n');
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    // When initTestCase fails, Qt Test runs none of the tests, so the others can rely on the
    // folder.
    void initTestCase() { QVERIFY(Folder.isValid()); }
    void init() { Shown.clear(); }

    void memoLinesPrintBehindTwelveBlanks() {
        auto form = NewForm();
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))
            ->setPlainText(QString::fromUtf8(
                "Geraete-Parameter\n020000: 12 34 FF FF FF FF FF FF\n\nvom Benutzer getippt: äöü €"));
        const QString pdf = Folder.filePath(QStringLiteral("listing.pdf"));
        PrintTo(*form, pdf);
        QVERIFY(Shown.empty());
        SKIP_TEXT_UNDER_WINE(pdf);
        const QStringList lines = PrintedLines(PdfText(pdf));
        // The twelve blanks are missing here because pdftotext leaves out a left margin that all
        // lines share; FirstWordColumn measures them below.
        const QStringList expected = {QStringLiteral("Geraete-Parameter"),
                                      QStringLiteral("020000: 12 34 FF FF FF FF FF FF"), QString(),
                                      QString::fromUtf8("vom Benutzer getippt: äöü €")};
        QCOMPARE(lines, expected);
        // Taken in points, the unit of the word boxes.
        const qreal left = form->Printer().pageLayout().paintRect(QPageLayout::Point).left();
        QCOMPARE(qRound(FirstWordColumn(pdf, left)), 12);
        // pdfinfo pads its labels with a varying number of blanks, hence " +"; the newline rules
        // out a longer title.
        QVERIFY(PdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Title: +KD358_Disassembler\n"))));
        QCOMPARE(form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->toPlainText().count(u'\n'), 3);
    }

    void emptyMemoStillMakesATitledJob() {
        auto form = NewForm();
        const QString pdf = Folder.filePath(QStringLiteral("leer.pdf"));
        PrintTo(*form, pdf);
        QVERIFY(Shown.empty());
        const QString info = PdfInfo(pdf);
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Title: +KD358_Disassembler\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));
        // trimmed also takes away the form feed that ends the page. A failed tool would leave its
        // "<... failed>" text and not pass as empty.
        QCOMPARE(PdfText(pdf).trimmed(), QString());
    }

    void lineWiderThanThePageWraps() {
        auto form = NewForm();
        const QString wide = QStringLiteral("0123456789").repeated(30);
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))
            ->setPlainText(wide + QStringLiteral("\nnach"));
        const QString pdf = Folder.filePath(QStringLiteral("breit.pdf"));
        PrintTo(*form, pdf);
        SKIP_TEXT_UNDER_WINE(pdf);
        const QStringList lines = PrintedLines(PdfText(pdf));
        // At least two pieces of the 300 characters and the line "nach".
        QVERIFY2(lines.size() > 2, qPrintable(lines.join(u'|')));
        // Joined again without the blanks, the pieces must give the whole line, so no character is
        // lost or doubled at a break.
        QCOMPARE(lines.mid(0, lines.size() - 1).join(QStringLiteral("")).remove(u' '), wide);
        // Here the twelve blanks do show, because the wrapped pieces begin further left and the
        // margin is no longer common to all lines.
        QCOMPARE(lines.last(), QStringLiteral("            nach"));
    }

    void manyLinesRunOntoFurtherPages() {
        auto form = NewForm();
        QStringList memo;
        for (int i = 0; i < 200; ++i)
            memo << QStringLiteral("Zeile %1").arg(i);
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(memo.join(u'\n'));
        const QString pdf = Folder.filePath(QStringLiteral("lang.pdf"));
        PrintTo(*form, pdf);
        const QString text = PdfText(pdf);
        // Each page ends in a form feed, so two of them mean two pages. This stands before the
        // skip because the page count holds under wine too.
        QVERIFY(text.count(u'\f') >= 2);
        SKIP_TEXT_UNDER_WINE(pdf);
        QStringList printed = PrintedLines(text);
        // Empty lines around the page breaks would otherwise count as printed lines.
        printed.removeAll(QStringLiteral(""));
        QCOMPARE(printed.size(), 200);
        QCOMPARE(printed.first(), QStringLiteral("Zeile 0"));
        QCOMPARE(printed.last(), QStringLiteral("Zeile 199"));
    }

    void printWithoutPrinterShowsAnError() {
        auto form = NewForm();
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(QStringLiteral("x"));
        PrintTo(*form, QStringLiteral(""));
        QCOMPARE(Shown.size(), std::size_t(1));
        QCOMPARE(Shown[0].Caption, QStringLiteral("Disassembler"));
        QVERIFY(Shown[0].Text.contains(QStringLiteral("Drucker")));
    }

    // A disk that fills up during the job, made by a limit on the size of written files.
    void failedPrintSaysSoAndTheNextOneWorks() {
#ifdef _WIN32
        QSKIP(TestSystem::NoFileSizeLimit);
#else
        auto form = NewForm();
        QStringList memo;
        // Enough lines for the PDF to outgrow the 20000 bytes allowed below.
        for (int i = 0; i < 3000; ++i)
            memo << QStringLiteral("Zeile %1 ").arg(i) + QStringLiteral("x").repeated(60);
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(memo.join(u'\n'));
        const QString pdf = Folder.filePath(QStringLiteral("voll.pdf"));
        QFile old(pdf);
        // An older file of three bytes stands at the target, to show that a failed job leaves it
        // as it was.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
        old.close();
        {
            // The limit lives only in this block, so the checks and the second print run without
            // it.
            const TestSystem::TFileSizeLimit limit(20000);
            QVERIFY(limit.IsSet());
            PrintTo(*form, pdf);
        }
        QCOMPARE(Shown.size(), std::size_t(1));
        QVERIFY2(Shown[0].Text.contains(QStringLiteral("fehlgeschlagen")), qPrintable(Shown[0].Text));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("alt"));
        old.close();
        // The wildcards on both sides and the hidden files catch a partial file left beside the
        // target under a similar name.
        QCOMPARE(QDir(Folder.path()).entryList({QStringLiteral("*voll.pdf*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("voll.pdf")});

        Shown.clear();
        // Clicked directly, not through PrintTo: the printer must still hold its format and file
        // name after the failed job.
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonDrucken")), Qt::LeftButton);
        QVERIFY(Shown.empty());
        QStringList printed = PrintedLines(PdfText(pdf));
        printed.removeAll(QString());
        QCOMPARE(printed.size(), 3000);
        QCOMPARE(printed.last(), memo.last().trimmed());
#endif
    }

    void setupChoiceHoldsForLaterPrints() {
        auto form = NewForm();
        const QString pdf = Folder.filePath(QStringLiteral("setup.pdf"));
        // The runner takes the place of showing the dialog and answers as a user would. The cast
        // to a reference throws if the button opens some other kind of dialog.
        form->SetDialogRunner([&](QDialog& dialog) {
            auto& print = dynamic_cast<QPrintDialog&>(dialog);
            print.printer()->setOutputFormat(QPrinter::PdfFormat);
            print.printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonDruckerSetup")),
                          Qt::LeftButton);
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(QStringLiteral("nach Setup"));
        // PrintTo is not used here, so the file can only come from what was set in the dialog.
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonDrucken")), Qt::LeftButton);
        QVERIFY(Shown.empty());
        SKIP_TEXT_UNDER_WINE(pdf);
        QCOMPARE(PrintedLines(PdfText(pdf)), QStringList{QStringLiteral("nach Setup")});
    }
};

QTEST_MAIN(PrintoutTest)
#include "PrintoutTest.moc"
