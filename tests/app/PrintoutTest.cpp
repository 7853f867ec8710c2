/*
 * Drives the main window's print buttons and its PDF action, then judges the PDF files by what
 * pdftotext and pdfinfo read from them. A case takes a fresh form from NewForm, fills the memo if
 * it needs text, and prints through PrintTo or with a dialog runner that answers the dialogs in
 * the user's place. The text comes back through PdfText and PrintedLines and is compared with the
 * memo. Messages of the window land in Shown, which init empties before a case. The cases write
 * into one common Folder, so they keep to file names of their own.
 */
#include "ListingPrinter.h"
#include "MessageBox.h"
#include "PdfTarget.h"
#include "TestSystem.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "WineHost.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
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
    // Returns the tool's standard output. A tool that does not start, takes longer than 30 seconds
    // or exits with an error yields a marker such as "<pdftotext failed>", so the comparison in
    // the calling case fails and names the tool. An empty string would let a check for an empty
    // page pass.
    static QString Run(const QString& program, const QStringList& arguments) {
        if (TWineHost::Present())
            return RunOnLinuxSide(program, arguments);
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<") + program + QStringLiteral(" failed>");
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Under wine the poppler tools are Linux programs: wine's "start /unix" runs
    // them, with the files' Linux paths, their output going to a file that
    // appears (renamed into place) once they are done: start does not wait.
    static QString RunOnLinuxSide(const QString& program, QStringList arguments) {
        // Only arguments that name an existing file are translated; switches such as "-layout" and
        // the "-" for standard output pass unchanged. The PDF must therefore exist before the
        // call, or its Windows path reaches the Linux tool.
        for (QString& argument : arguments)
            if (QFileInfo::exists(argument))
                argument = QString::fromStdString(TWineHost::UnixPath(argument.toStdString()));
        // A new folder for each call: an output file found in it can only come from this run,
        // never from an earlier one. It is removed with its contents on return.
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("output.txt"));
        const QString failed = QStringLiteral("<") + program + QStringLiteral(" failed>");
        const QString unixFolder = QString::fromStdString(TWineHost::UnixPath(folder.path().toStdString()));
        QProcess process;
        // In the script "sh" becomes $0 and the output path $1; after the shift "$@" is the
        // program with its arguments. The && keeps a failed tool from renaming its file, so only
        // output.txt.part is left and the wait below runs out.
        process.start(
            QStringLiteral("start.exe"),
            QStringList{QStringLiteral("/unix"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                        QStringLiteral(R"(out="$1"; shift; "$@" > "$out.part" && mv "$out.part" "$out")"),
                        QStringLiteral("sh"), unixFolder + QStringLiteral("/output.txt"),
                        QStringLiteral("/usr/bin/") + program} +
                arguments);
        // This waits for start.exe alone; the tool itself may still be running afterwards.
        if (unixFolder.isEmpty() || !process.waitForFinished(30000))
            return failed;
        // At most 600 rounds of 50 ms, which is 30 seconds as in Run. If the file never appears,
        // opening it fails and the marker is returned.
        for (int wait = 0; wait < 600 && !QFileInfo::exists(output); ++wait)
            QTest::qWait(50);
        QFile result(output);
        if (!result.open(QIODevice::ReadOnly))
            return failed;
        return QString::fromUtf8(result.readAll());
    }
    // "-layout" keeps the lines and their indentation relative to each other, "-enc UTF-8" matches
    // the fromUtf8 in Run, and the last "-" sends the text to standard output, where Run collects
    // it.
    static QString PdfText(const QString& pdf) {
        return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                 QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    }
    static QString PdfInfo(const QString& pdf) { return Run(QStringLiteral("pdfinfo"), {pdf}); }

    // Columns of the print font between the left edge of the printable area
    // and the first word of the first page.
    static double FirstWordColumn(const QString& pdf, qreal left) {
        // "-bbox" lists each word with its box in points, the unit in which the caller has to pass
        // the left edge.
        const QString boxes =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        // Captures the left edge, the right edge and the text of a word; match() stops at the
        // first one, which is the first word of the first page.
        static const QRegularExpression word(
            QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]+)</word>)re"));
        const QRegularExpressionMatch match = word.match(boxes);
        // No word found, as with a blank page or the failure marker from Run: -1 is not a column a
        // case expects.
        if (!match.hasMatch())
            return -1;
        const double xMin = match.captured(1).toDouble();
        // The width of one column is the word's width divided by its length, which needs a
        // fixed-pitch font. A word of 10 characters from 100 to 160 has columns of 6 points; with
        // the left edge at 28 it starts at column (100 - 28) / 6 = 12.
        const double charWidth = (match.captured(2).toDouble() - xMin) / match.captured(3).size();
        return (xMin - left) / charWidth;
    }

    // With an empty memo.
    std::unique_ptr<TFormMain> NewForm() {
        // The qualified name is needed: this method hides the fixture's method of the same name
        // and would otherwise call itself.
        auto form = TWindowFixture::NewForm();
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->clear();
        return form;
    }
    // Changes the form's own printer, so the file name also holds for later clicks on "Drucken" in
    // the same form. The name is set after the format because an empty name turns printing to a
    // file off again.
    void PrintTo(TFormMain& form, const QString& pdf) {
        form.Printer().setOutputFormat(QPrinter::PdfFormat);
        form.Printer().setOutputFileName(pdf);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("ButtonDrucken")), Qt::LeftButton);
    }
    // The printed lines without the page breaks and the trailing blanks of a page.
    static QStringList PrintedLines(const QString& text) {
        // The form feeds are dropped, not split at, so pages run together into one list: "a\n\n\f"
        // gives just "a". Blank lines inside the text stay, among them those at the end of earlier
        // pages, which the cases with many lines remove themselves.
        QStringList lines = QString(text).remove(u'\f').split(u'\n');
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Answers the box that says no printer is installed (PDF or cancel) and the
    // PDF file dialog (the file, or cancel); records what they showed.
    struct TPdfAnswers {
        // False declines the box by its button with the reject role.
        bool WantPdf = true;
        // The file to choose, with or without a suffix; empty cancels the file dialog.
        QString File;
        QString BoxText;
        QString DialogFolder;
        // What the dialog had selected before the answer, that is the window's own suggestion.
        QStringList Suggested;
        // Both counters run on over several prints, so a case that uses the struct again has to
        // reset the one it checks.
        int Boxes = 0;
        int Dialogs = 0;
    };
    // The runner keeps a reference, so the answers must live as long as the form can still open a
    // dialog.
    static TFormMain::TDialogRunner Answer(TPdfAnswers& answers) {
        return [&answers](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                ++answers.Boxes;
                answers.BoxText = box->text();
                const char* button = answers.WantPdf ? "NoPrinterPdf" : "";
                // The PDF button is found by its object name and not by its caption, so the
                // wording of the box can change without breaking the answer.
                for (QAbstractButton* each : box->buttons())
                    if (each->objectName() == QLatin1String(button) ||
                        (!answers.WantPdf && box->buttonRole(each) == QMessageBox::RejectRole))
                        each->click();
                // The same value for both answers: the choice reaches the window through the click
                // alone.
                return 0;
            }
            // A reference cast throws on any other kind of dialog, so an unexpected one cannot
            // pass for an answered file dialog.
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            ++answers.Dialogs;
            // Folder and suggestion are read before selectFile, which would replace them with the
            // answer.
            answers.DialogFolder = files.directory().absolutePath();
            answers.Suggested = files.selectedFiles();
            if (answers.File.isEmpty())
                return int(QDialog::Rejected);
            files.selectFile(answers.File);
            return int(QDialog::Accepted);
        };
    }
    static QString StatusText(TFormMain& form) {
        return form.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage();
    }

private slots:
    // If this fails, Qt Test runs none of the cases, which would have no folder to write to.
    void initTestCase() { QVERIFY(Folder.isValid()); }
    // The cases below that set up a printer name one; those without say none is installed.
    void init() {
        // One test object serves all cases, so a message left over from the last one would count
        // as an error in the next.
        Shown.clear();
        // Assumes a printer whatever the machine has, so that the box without a printer comes up
        // only in the cases that ask for it.
        TPdfTarget::Assume(true);
    }
    // Runs after a failed case too, so the assumption never outlives the case that made it.
    void cleanup() { TPdfTarget::Assume(std::nullopt); }

    // Without a printer "Setup" does not open an empty printer dialog: it says so and offers a PDF
    // file, beside the input and named as the saved listing, which the next prints write.
    void withoutPrinterSetupOffersAPdfFile() {
        TPdfTarget::Assume(false);
        auto form = NewForm();
        // The input file is never created; only its path matters, from which the suggestion keeps
        // the folder and the base name: geraet.x19 becomes geraet.pdf.
        form->findChild<QLineEdit*>(QStringLiteral("EditX19"))
            ->setText(Folder.filePath(QStringLiteral("geraet.x19")));
        TPdfAnswers answers;
        answers.File = Folder.filePath(QStringLiteral("ohne-drucker.pdf"));
        form->SetDialogRunner(Answer(answers));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonDruckerSetup")),
                          Qt::LeftButton);
        QCOMPARE(answers.Boxes, 1);
        QVERIFY2(answers.BoxText.contains(QStringLiteral("kein Drucker installiert")),
                 qPrintable(answers.BoxText));
        QCOMPARE(answers.Dialogs, 1);
        QCOMPARE(answers.DialogFolder, QDir(Folder.path()).absolutePath());
        QCOMPARE(answers.Suggested, QStringList{Folder.filePath(QStringLiteral("geraet.pdf"))});
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))
            ->setPlainText(QStringLiteral("ohne Drucker"));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonDrucken")), Qt::LeftButton);
        QVERIFY(Shown.empty());
        // Still one box after the print: the file chosen in the setup is used without asking
        // again.
        QCOMPARE(answers.Boxes, 1);
        // A missing file has size 0 here, so this check covers both a file that was not written
        // and one without content.
        QVERIFY(QFileInfo(answers.File).size() > 500);
        QVERIFY2(StatusText(*form).contains(QStringLiteral("ohne-drucker.pdf")),
                 qPrintable(StatusText(*form)));
        // The macro leaves the test function through QSKIP. It has to stand in the slot itself,
        // behind the checks that hold under wine as well and before the first one that reads text.
        SKIP_TEXT_UNDER_WINE(answers.File);
        QCOMPARE(PrintedLines(PdfText(answers.File)), QStringList{QStringLiteral("ohne Drucker")});
    }

    // "Drucken" without a printer offers the same; declined, nothing is printed and no error follows.
    void withoutPrinterPrintOffersAPdfFile() {
        TPdfAnswers answers;
        answers.File = Folder.filePath(QStringLiteral("gedruckt.pdf"));
        // The declined round comes first: in the other order the PDF of the accepted round would
        // already exist and the check for no file would fail.
        for (const bool wantPdf : {false, true}) {
            TPdfTarget::Assume(false);
            auto form = NewForm();
            form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(QStringLiteral("x"));
            answers.WantPdf = wantPdf;
            answers.Boxes = 0;
            form->SetDialogRunner(Answer(answers));
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonDrucken")), Qt::LeftButton);
            QVERIFY(Shown.empty());
            QCOMPARE(answers.Boxes, 1);
            QCOMPARE(QFileInfo::exists(answers.File), wantPdf);
        }
    }

    // On every platform, whatever the printer set up: a PDF file of its own, and the next "Drucken" as
    // before.
    void pdfEntryPrintsToItsOwnFile() {
        auto form = NewForm();
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(QStringLiteral("als PDF"));
        TPdfAnswers answers;
        // Given without a suffix on purpose: the checks below expect the file as eintrag.pdf.
        answers.File = Folder.filePath(QStringLiteral("eintrag"));
        form->SetDialogRunner(Answer(answers));
        form->findChild<QAction*>(QStringLiteral("ActionPdfDrucken"))->trigger();
        QVERIFY(Shown.empty());
        QCOMPARE(answers.Boxes, 0);
        QVERIFY(QFileInfo(answers.File + QStringLiteral(".pdf")).size() > 500);
        // The form's printer has no file name afterwards, so the next "Drucken" does not go to
        // this PDF.
        QCOMPARE(form->Printer().outputFileName(), QString());
        SKIP_TEXT_UNDER_WINE(answers.File + QStringLiteral(".pdf"));
        QCOMPARE(PrintedLines(PdfText(answers.File + QStringLiteral(".pdf"))),
                 QStringList{QStringLiteral("als PDF")});
    }

    void memoLinesPrintBehindTwelveBlanks() {
        auto form = NewForm();
        // Holds an empty line, which must survive the print, and characters outside ASCII, which
        // must come back from the PDF's font as the same text.
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))
            ->setPlainText(QString::fromUtf8(
                "Geraete-Parameter\n020000: 12 34 FF FF FF FF FF FF\n\nvom Benutzer getippt: äöü €"));
        const QString pdf = Folder.filePath(QStringLiteral("listing.pdf"));
        PrintTo(*form, pdf);
        QVERIFY(Shown.empty());
        SKIP_TEXT_UNDER_WINE(pdf);
        const QStringList lines = PrintedLines(PdfText(pdf));
        const QStringList expected = {QStringLiteral("Geraete-Parameter"),
                                      QStringLiteral("020000: 12 34 FF FF FF FF FF FF"), QString(),
                                      QString::fromUtf8("vom Benutzer getippt: äöü €")};
        QCOMPARE(lines, expected);
        // In points, like the word boxes of pdftotext, so the two can be subtracted.
        const qreal left = form->Printer().pageLayout().paintRect(QPageLayout::Point).left();
        // The twelve blanks are measured on the page because "-layout" leaves out a margin that
        // all lines share; the expected lines above therefore start without them. Rounding absorbs
        // small differences in the font's widths.
        QCOMPARE(qRound(FirstWordColumn(pdf, left)), 12);
        // pdfinfo pads its labels with blanks, hence the " +"; the line break at the end makes
        // sure that nothing follows the title.
        QVERIFY(PdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Title: +KD358_Disassembler\n"))));
        // Four lines have three line breaks: printing has not changed the memo itself.
        QCOMPARE(form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->toPlainText().count(u'\n'), 3);
    }

    // A print to a file says where it went.
    void printToAFileSaysWhere() {
        auto form = NewForm();
        const QString pdf = Folder.filePath(QStringLiteral("wohin.pdf"));
        PrintTo(*form, pdf);
        QVERIFY(Shown.empty());
        QCOMPARE(StatusText(*form), QStringLiteral("Gedruckt nach ") + QDir::toNativeSeparators(pdf));
    }

#ifndef _WIN32
    // A PDF printed through a symbolic link goes to the file the link points to.
    void printThroughASymbolicLinkKeepsTheLink() {
        auto form = NewForm();
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(QStringLiteral("verwiesen"));
        const QString target = Folder.filePath(QStringLiteral("ziel.pdf"));
        const QString link = Folder.filePath(QStringLiteral("verweis.pdf"));
        // The target exists with other contents first, so the case shows that a print through the
        // link replaces them.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
        old.close();
        // A relative link, resolved from the folder the link lies in and not from the working
        // directory.
        QVERIFY(QFile::link(QStringLiteral("ziel.pdf"), link));
        PrintTo(*form, link);
        QVERIFY(Shown.empty());
        // Fails if the print puts a file of its own in place of the link.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(PrintedLines(PdfText(target)), QStringList{QStringLiteral("verwiesen")});
    }
#endif

    void emptyMemoStillMakesATitledJob() {
        auto form = NewForm();
        const QString pdf = Folder.filePath(QStringLiteral("leer.pdf"));
        PrintTo(*form, pdf);
        QVERIFY(Shown.empty());
        const QString info = PdfInfo(pdf);
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Title: +KD358_Disassembler\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));
        // The form feed that ends the page counts as white space and goes with trimmed(). A failed
        // pdftotext would leave its marker here and not pass as an empty page.
        QCOMPARE(PdfText(pdf).trimmed(), QString());
    }

    void lineWiderThanThePageWraps() {
        auto form = NewForm();
        // 300 digits without a blank, so the line can only be broken inside the word.
        const QString wide = QStringLiteral("0123456789").repeated(30);
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))
            ->setPlainText(wide + QStringLiteral("\nnach"));
        const QString pdf = Folder.filePath(QStringLiteral("breit.pdf"));
        PrintTo(*form, pdf);
        SKIP_TEXT_UNDER_WINE(pdf);
        const QStringList lines = PrintedLines(PdfText(pdf));
        // More than two lines means that the wide one took at least two, as "nach" takes the last.
        QVERIFY2(lines.size() > 2, qPrintable(lines.join(u'|')));
        // Joined again without the blanks, the pieces must give all 300 digits, so none is lost or
        // doubled at a break.
        QCOMPARE(lines.mid(0, lines.size() - 1).join(QStringLiteral("")).remove(u' '), wide);
        // Here the twelve blanks do show in the text: the continued pieces of the wide line start
        // further left, so the lines no longer share that margin.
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
        // pdftotext ends each page with a form feed, so two of them mean at least two pages. The
        // check stands before the skip because the pages can be counted under wine too.
        QVERIFY(text.count(u'\f') >= 2);
        SKIP_TEXT_UNDER_WINE(pdf);
        QStringList printed = PrintedLines(text);
        // PrintedLines cuts blank lines only at the very end; those at the foot of earlier pages
        // are removed here so that the count is that of the memo.
        printed.removeAll(QStringLiteral(""));
        QCOMPARE(printed.size(), 200);
        QCOMPARE(printed.first(), QStringLiteral("Zeile 0"));
        QCOMPARE(printed.last(), QStringLiteral("Zeile 199"));
    }

    void printWithoutPrinterShowsAnError() {
        auto form = NewForm();
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(QStringLiteral("x"));
        // With an empty name the job does not go to a file, and since init assumes a printer, no
        // PDF is offered in its place: the failure has to arrive as a message.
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
        // Over 200000 characters in all, enough for the PDF to outgrow the limit of 20000 bytes
        // set below.
        for (int i = 0; i < 3000; ++i)
            memo << QStringLiteral("Zeile %1 ").arg(i) + QStringLiteral("x").repeated(60);
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(memo.join(u'\n'));
        const QString pdf = Folder.filePath(QStringLiteral("voll.pdf"));
        // An earlier file under the same name, to show that a failed print leaves it as it was.
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
        old.close();
        {
            // The limit holds only inside this block; the second print below has to run without
            // it.
            const TestSystem::TFileSizeLimit limit(20000);
            QVERIFY(limit.IsSet());
            PrintTo(*form, pdf);
        }
        QCOMPARE(Shown.size(), std::size_t(1));
        QVERIFY2(Shown[0].Text.contains(QStringLiteral("fehlgeschlagen")), qPrintable(Shown[0].Text));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old contents are still there, so an unfinished job must not write straight into the
        // target file.
        QCOMPARE(old.readAll(), QByteArray("alt"));
        old.close();
        // The pattern is open on both sides and hidden files are included, so a partial file left
        // next to the target under a longer name would show up here.
        QCOMPARE(QDir(Folder.path()).entryList({QStringLiteral("*voll.pdf*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("voll.pdf")});

        // Takes away the expected message, or the check after the second print would find it
        // again.
        Shown.clear();
        // A click is enough: the printer still has the file name that PrintTo set.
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
        // Plays the user in the printer dialog. The changes go to the printer the dialog was
        // opened with, so they count afterwards only if that is the one the form prints with.
        form->SetDialogRunner([&](QDialog& dialog) {
            auto& print = dynamic_cast<QPrintDialog&>(dialog);
            print.printer()->setOutputFormat(QPrinter::PdfFormat);
            print.printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonDruckerSetup")),
                          Qt::LeftButton);
        form->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->setPlainText(QStringLiteral("nach Setup"));
        // Not PrintTo, which would set the file itself and hide a lost setup choice.
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonDrucken")), Qt::LeftButton);
        QVERIFY(Shown.empty());
        SKIP_TEXT_UNDER_WINE(pdf);
        QCOMPARE(PrintedLines(PdfText(pdf)), QStringList{QStringLiteral("nach Setup")});
    }
};

QTEST_MAIN(PrintoutTest)
#include "PrintoutTest.moc"
