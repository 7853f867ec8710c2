/*
 * Drives TCompareWindow through its named controls with two example builds and checks the area
 * list, the coloured diff, stepping, saving, printing and the way in from the main window. Most
 * tests go through Compare, which sets both paths, clicks the button and waits for Finished;
 * results may be read only after that. File and message dialogs are answered by functions set with
 * SetFileAsker and SetDialogRunner, and Boxes records the messages shown. The expected figures,
 * such as 20 areas, 6 of them different, and 8 changes, belong to this pair of files.
 */
#include "CompareWindow.h"
#include "DiffHighlighter.h"
#include "MemoryMapView.h"
#include "MessageRecorder.h"
#include "PdfTarget.h"
#include "TestSystem.h"
#include "Unitmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <memory>

// EXAMPLE_FILE, EXAMPLE_FILE_2 and GOLDEN_DIR come from the build: the two
// example builds of one panel and x19list's comparison of them.
class CompareWindowTest : public QObject {
    Q_OBJECT

private:
    // Finds a control by object name and type at any depth below the window. A wrong name or type
    // ends the whole test program through qFatal, so callers use the result without a null check.
    template <class T> static T* Child(QWidget& window, const char* name) {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr)
            qFatal("no control %s", name);
        return child;
    }

    // Compares through the window's controls and waits for the result.
    static bool Compare(TCompareWindow& window, const QString& oldPath, const QString& newPath) {
        // The old path goes in by method, the new one by typing into its edit as a user would.
        window.SetOldPath(oldPath);
        Child<QLineEdit>(window, "EditNeu")->setText(newPath);
        // The spy has to exist before the click, or a Finished sent during the click would be
        // lost.
        QSignalSpy finished(&window, &TCompareWindow::Finished);
        QTest::mouseClick(Child<QPushButton>(window, "ButtonVergleichen"), Qt::LeftButton);
        // If the signal already came, waiting would run into the timeout, so the count is asked
        // first. After 30 seconds without a signal the result is false and the caller's QVERIFY
        // fails.
        return finished.count() == 1 || finished.wait(30000);
    }

    // A row outside the list, such as the -1 from RowOf, gives an empty string, so a missing area
    // shows up as a failed comparison of texts.
    static QString ListItem(TCompareWindow& window, int row) {
        const QListWidgetItem* item = Child<QListWidget>(window, "ListBereiche")->item(row);
        return item != nullptr ? item->text() : QString();
    }

    // The row of an area in the list by its caption (rows with an area, in table order; Texte5 has none).
    static int RowOf(TCompareWindow& window, const QString& name) {
        // The colon is part of the search: "User Texte" matches "User Texte: 1 Änderung" but not a
        // longer caption that merely begins with the same words. Callers that go on to use the
        // item itself need a row that exists.
        QListWidget* list = Child<QListWidget>(window, "ListBereiche");
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith(name + QStringLiteral(":")))
                return row;
        return -1;
    }

    // A step puts the text cursor on the line of its change, so the cursor's block is the current
    // change.
    static QString CurrentLineText(TCompareWindow& window) {
        QPlainTextEdit* memo = Child<QPlainTextEdit>(window, "MemoVergleich");
        return memo->textCursor().block().text();
    }

    // One test object serves all slots, so these three last for the whole run. Files in Folder
    // stay for later tests, which is why each test writes under a name of its own, and recorded
    // boxes add up until a test clears them.
    QPrinter Printer;
    QTemporaryDir Folder;
    TMessageRecorder Boxes;

private slots:
    void changesFoundAndCountedPerArea() {
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        // Needs no clearing first: Qt Test runs the slots in the order declared, and this one
        // comes first.
        QVERIFY(Boxes.Shown.empty());
        // Areas without a difference are listed too, with a count of 0, and only those that differ
        // are bold.
        QCOMPARE(Child<QListWidget>(window, "ListBereiche")->count(), 20);
        QCOMPARE(ListItem(window, RowOf(window, QStringLiteral("Adress-Tabelle"))),
                 QStringLiteral("Adress-Tabelle: 2 Änderungen"));
        QCOMPARE(ListItem(window, RowOf(window, QStringLiteral("User Texte"))),
                 QStringLiteral("User Texte: 1 Änderung"));
        QCOMPARE(ListItem(window, RowOf(window, QStringLiteral("Charakter-Tabelle"))),
                 QStringLiteral("Charakter-Tabelle: 0 Änderungen"));
        QVERIFY(Child<QListWidget>(window, "ListBereiche")
                    ->item(RowOf(window, QStringLiteral("UserData")))
                    ->font()
                    .bold());
        QVERIFY(!Child<QListWidget>(window, "ListBereiche")
                     ->item(RowOf(window, QStringLiteral("Charakter-Tabelle")))
                     ->font()
                     .bold());
        QCOMPARE(Child<QLabel>(window, "LabelStatus")->text(), QStringLiteral("6 Bereiche verschieden."));

        // The first area that differs is shown, its changed lines coloured.
        QCOMPARE(window.CurrentArea(), RowOf(window, QStringLiteral("Adress-Tabelle")));
        QPlainTextEdit* memo = Child<QPlainTextEdit>(window, "MemoVergleich");
        QCOMPARE(memo->document()->findBlockByNumber(0).text(),
                 QStringLiteral("=== AdressTabelle: Adress-Tabelle 020A00-0221FF"));
        // The pane starts with the area's heading; block 5 is the removed line, 6 its added
        // counterpart and 7 an unchanged line. The highlighter keeps its colours in the block
        // layout and not in the document's own formats, so they are read from layout()->formats().
        const QTextBlock removed = memo->document()->findBlockByNumber(5);
        QCOMPARE(removed.text(), QStringLiteral("-020A00 Anzahl: 6"));
        QVERIFY(!removed.layout()->formats().isEmpty());
        QCOMPARE(removed.layout()->formats().first().format.background().color(),
                 TDiffHighlighter::RemovedBackground());
        QCOMPARE(
            memo->document()->findBlockByNumber(6).layout()->formats().first().format.background().color(),
            TDiffHighlighter::AddedBackground());
        QVERIFY(memo->document()->findBlockByNumber(7).layout()->formats().isEmpty());
    }

    void nextAndPreviousRunThroughEveryChange() {
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        QPushButton* next = Child<QPushButton>(window, "ButtonNaechste");
        QPushButton* previous = Child<QPushButton>(window, "ButtonVorige");
        // The line each change starts on, in the order of the areas: two in the address table,
        // then on through the others to the last in UserData.
        const QStringList expected{QStringLiteral("-020A00 Anzahl: 6"),
                                   QStringLiteral("-020A0E Adresse-0006: 0xFFFF"),
                                   QStringLiteral("-0260FA Object-2015: 0xFFFF 0xFF 0xFF 0x0006FFFF"),
                                   QStringLiteral("-026100 Anzahl: 6"),
                                   QStringLiteral("-02611A Pos-0006: 0xFFFF 0xFFFF "),
                                   QStringLiteral("-03B400: 02 00 55 00 5F 00 FF FF"),
                                   QStringLiteral("-040018: Wärmepumpe¬gestört"),
                                   QStringLiteral("-070018: 75 73 00 BB D7 34 01 FF")};
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            // The first click must give expected[0]: showing the first area that differs does not
            // yet count as a step.
            QTest::mouseClick(next, Qt::LeftButton);
            seen << CurrentLineText(window);
        }
        QCOMPARE(seen, expected);
        QTest::mouseClick(next, Qt::LeftButton); // past the last change: stays and says so
        QCOMPARE(CurrentLineText(window), expected.last());
        QCOMPARE(Child<QLabel>(window, "LabelAenderung")->text(), QStringLiteral("Keine weitere Änderung."));
        QCOMPARE(window.CurrentArea(), RowOf(window, QStringLiteral("UserData")));

        // The click past the end must not have moved the position, so one step back from
        // expected[7] is expected[6], and it crosses from UserData into User Texte.
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(CurrentLineText(window), expected[6]);
        QCOMPARE(window.CurrentArea(), RowOf(window, QStringLiteral("User Texte")));
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(CurrentLineText(window), expected[5]);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(CurrentLineText(window), expected[6]);
        QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(previous->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F7));

        // From the first change back: stays.
        Child<QListWidget>(window, "ListBereiche")->setCurrentRow(0);
        // Choosing the top row by hand moves the stepping position there, so the next step finds
        // the first change again and does not go on from expected[6].
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(CurrentLineText(window), expected[0]);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(CurrentLineText(window), expected[0]);
        QCOMPARE(Child<QLabel>(window, "LabelAenderung")->text(), QStringLiteral("Keine vorige Änderung."));
    }

    // In a changed dump line the bytes that changed are marked, each of them and none of the others: here the
    // cells whose digits differ between the removed line and the added line of the same address.
    void changedBytesOfADumpLineAreMarked() {
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        QPlainTextEdit* memo = Child<QPlainTextEdit>(window, "MemoVergleich");
        // Gives the background of the bold range that covers both digits at the column, or an
        // invalid QColor if there is none. The line's own colour is not bold and is passed over,
        // so an unmarked cell in a coloured line still gives QColor(). For column 9 the range must
        // start at 9 or before and reach 11.
        const auto byteBackground = [](const QTextBlock& block, int column) {
            for (const QTextLayout::FormatRange& range : block.layout()->formats())
                if (range.start <= column && column + 2 <= range.start + range.length &&
                    range.format.fontWeight() == QFont::Bold)
                    return range.format.background().color();
            return QColor();
        };
        int dumps = 0;
        for (int step = 0; step < 8; ++step) {
            QTest::mouseClick(Child<QPushButton>(window, "ButtonNaechste"), Qt::LeftButton);
            const QTextBlock removed = memo->textCursor().block();
            QTextBlock added = removed;
            // The step lands on a removed line; its counterpart is taken to be the next line that
            // begins with '+'. The address check below drops pairs that don't belong together.
            while (added.isValid() && !added.text().startsWith(u'+'))
                added = added.next();
            static const QRegularExpression dump(QStringLiteral("^-[0-9A-F]{6}:( ([0-9A-F]{2}|--)){8}$"));
            // Characters 1 to 7 are the six address digits and the character after them. "-020A00
            // Anzahl: 6" has a partner with the same address but fails the pattern, which wants
            // eight cells of two hex digits or "--"; "-03B400: 02 00 55 00 5F 00 FF FF" passes.
            if (!added.isValid() || added.text().mid(1, 7) != removed.text().mid(1, 7) ||
                !dump.match(removed.text()).hasMatch())
                continue; // not a dump line
            ++dumps;
            int marked = 0;
            for (int cell = 0; cell < 8; ++cell) {
                // One character for the sign, eight for "03B400: ", then three per cell: cell 0
                // starts at column 9 and cell 7 at column 30.
                const int column = 1 + 8 + 3 * cell;
                const bool changed = removed.text().mid(column, 2) != added.text().mid(column, 2);
                QCOMPARE(byteBackground(removed, column),
                         changed ? TDiffHighlighter::RemovedByteBackground() : QColor());
                QCOMPARE(byteBackground(added, column),
                         changed ? TDiffHighlighter::AddedByteBackground() : QColor());
                marked += changed ? 1 : 0;
            }
            // Some cells must have changed and some not; otherwise marking the whole line, or
            // nothing, could pass for marking the right bytes.
            QVERIFY2(marked > 0 && marked < 8, qPrintable(removed.text()));
            // The current change's colour leaves them marked: a mark of its own for each changed byte.
            int current = 0;
            // The selections also hold the mark for the whole line, so only those in the two byte
            // colours are counted.
            for (const QTextEdit::ExtraSelection& mark : memo->extraSelections())
                if (mark.format.background().color() == TDiffHighlighter::RemovedByteBackground() ||
                    mark.format.background().color() == TDiffHighlighter::AddedByteBackground()) {
                    // One cell exactly: neighbouring changed bytes are not joined into one mark.
                    QCOMPARE(mark.cursor.selectedText().size(), 2);
                    ++current;
                }
            // Each changed byte is marked in the removed and in the added line, so 3 changed cells
            // make 6 marks.
            QCOMPARE(current, 2 * marked);
        }
        // Without this count the test would pass even if the pattern matched no line at all.
        QCOMPARE(dumps, 2); // 03B400 and 070018
    }

    // Every line of the area list shows whole, the bold ones of the areas that differ too.
    void theAreaListShowsItsLongestEntryWhole_data() {
        // The list must come out wide enough in both orders, when the result arrives in a visible
        // window and when it is there before the window is first shown.
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("result in a shown window") << true;
        QTest::newRow("result before the window shows") << false;
    }
    void theAreaListShowsItsLongestEntryWhole() {
        QFETCH(bool, shownFirst);
        TCompareWindow window(Printer);
        window.resize(900, 600);
        if (shownFirst)
            window.show();
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = Child<QListWidget>(window, "ListBereiche");
        QTRY_VERIFY(list->count() > 0);
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            // The item view's text margins, one focus frame's on each side.
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            // Measured with the item's own font, since a bold text runs wider than a plain one.
            // With a margin of 3 a text of 200 pixels needs 206. The viewport's width is the limit
            // because it leaves out the frame and a scroll bar.
            const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text()) + 2 * margin;
            QVERIFY2(needed <= list->viewport()->width(), qPrintable(QStringLiteral("%1: %2 of %3")
                                                                         .arg(item->text())
                                                                         .arg(needed)
                                                                         .arg(list->viewport()->width())));
        }
    }

    // Each step puts its change at the top of the pane and marks it, by button or by key.
    void eachStepShowsItsChangeAtTheTopAndCountsIt() {
        TCompareWindow window(Printer);
        // A low window, so that the text is taller than the pane and a change has to be scrolled
        // to.
        window.resize(900, 300);
        window.show();
        window.activateWindow();
        // The keys below work as shortcuts, which Qt acts on only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        QPlainTextEdit* memo = Child<QPlainTextEdit>(window, "MemoVergleich");
        QLabel* counter = Child<QLabel>(window, "LabelAenderung");
        int total = 0;
        for (int row = 0; row < Child<QListWidget>(window, "ListBereiche")->count(); ++row)
            total += window.ChangeCount(row);
        // The counts of the single areas must add up to the total that the counter label names.
        QCOMPARE(total, 8);
        for (int n = 1; n <= total; ++n) {
            // Odd steps use the button and even ones F6, so both must move the same position for
            // the counter to run from 1 to 8 without a gap.
            if (n % 2 == 1)
                QTest::mouseClick(Child<QPushButton>(window, "ButtonNaechste"), Qt::LeftButton);
            else
                QTest::keyClick(&window, Qt::Key_F6);
            const int line = window.CurrentLine();
            QCOMPARE(counter->text(), QStringLiteral("Änderung %1 von %2").arg(n).arg(total));
            const QScrollBar* scroll = memo->verticalScrollBar();
            QCOMPARE(scroll->value(), std::min(line, scroll->maximum()));
            const QList<QTextEdit::ExtraSelection> marks = memo->extraSelections();
            QVERIFY(!marks.isEmpty());
            // The mark for the whole line has to be the first selection; marks for single bytes
            // may only follow it.
            QCOMPARE(marks.first().cursor.block().blockNumber(), line);
            QVERIFY(marks.first().format.boolProperty(QTextFormat::FullWidthSelection));
        }
        // From change 8 back with the key to 7, then with the button to 6: both directions share
        // the position too.
        QTest::keyClick(&window, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(counter->text(), QStringLiteral("Änderung %1 von %2").arg(total - 1).arg(total));
        QTest::mouseClick(Child<QPushButton>(window, "ButtonVorige"), Qt::LeftButton);
        QCOMPARE(counter->text(), QStringLiteral("Änderung %1 von %2").arg(total - 2).arg(total));
    }

    void escapeCloses() {
        TCompareWindow window(Printer);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // Qt's dialog gives '/' between folders; the edit shows the system's separators, as the main window's
    // does.
    void chosenFileShowsTheSystemsSeparators() {
        TCompareWindow window(Printer);
        window.SetOldPath(QStringLiteral(EXAMPLE_FILE));
        // absoluteFilePath() gives '/' on every system, as Qt's dialog does. The conversion shows
        // only where the system's separator is another; elsewhere both strings are the same.
        const QString chosen = QFileInfo(QStringLiteral(EXAMPLE_FILE_2)).absoluteFilePath();
        // The flag tells a question for a file to save from one for a file to open; only the
        // second gets a path here.
        window.SetFileAsker([&chosen](QWidget*, bool save) { return save ? QString() : chosen; });
        QSignalSpy finished(&window, &TCompareWindow::Finished);
        // Nobody clicks the compare button in this test: choosing the new file starts the
        // comparison by itself, so the spy has to be in place before this click.
        QTest::mouseClick(Child<QPushButton>(window, "ButtonNeu"), Qt::LeftButton);
        QVERIFY(finished.count() == 1 || finished.wait(30000));
        QCOMPARE(Child<QLineEdit>(window, "EditNeu")->text(), QDir::toNativeSeparators(chosen));
        QCOMPARE(Child<QLabel>(window, "LabelStatus")->text(), QStringLiteral("6 Bereiche verschieden."));
    }

    // The Explorer's "Als Pfad kopieren" gives the path in quotes: the new file is the path inside them.
    void pastedPathLosesItsQuotes() {
        TCompareWindow window(Printer);
        const QString path = QStringLiteral(EXAMPLE_FILE_2);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QLatin1Char('"') + path + QLatin1Char('"')));
        // The quotes are gone from the edit itself, not just left out when the file is opened.
        QCOMPARE(Child<QLineEdit>(window, "EditNeu")->text(), path);
        QCOMPARE(Child<QLabel>(window, "LabelStatus")->text(), QStringLiteral("6 Bereiche verschieden."));
    }

    void savedTextIsWhatX19listWrites() {
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        const QString path = Folder.filePath(QStringLiteral("vergleich.txt"));
        window.SetFileAsker([&path](QWidget*, bool save) { return save ? path : QString(); });
        QTest::mouseClick(Child<QPushButton>(window, "ButtonSpeichern"), Qt::LeftButton);
        QFile saved(path);
        // Both files are opened without QIODevice::Text, so line ends are compared as they are on
        // the disk.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(saved.readAll());
        // The saved text names the two files by the paths given, which depend on where the build
        // lies. The golden file has bare names, so they are put in before comparing.
        text.replace(QStringLiteral(EXAMPLE_FILE_2), QStringLiteral("kd358-heizung-2.x19"));
        text.replace(QStringLiteral(EXAMPLE_FILE), QStringLiteral("kd358-heizung.x19"));
        QFile golden(QStringLiteral(GOLDEN_DIR "/diff-all.utf8.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(text, QString::fromUtf8(golden.readAll()));
    }

    // Qt's own dialog, as the main window has, beside the old file with a name suggested; equal files
    // save a line that says so, not an empty file.
    void saveStartsBesideTheOldFileAndSaysWhenEqual() {
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE)));
        const QString path = Folder.filePath(QStringLiteral("gleich.txt"));
        QStringList suggested;
        bool own = false;
        // Stands in for running the dialog: it notes what the window prepared, picks the path and
        // answers as if the user had accepted. The suggestion must be read before selectFile()
        // replaces it. Any dialog other than a QFileDialog makes the cast throw.
        window.SetDialogRunner([&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            own = files.testOption(QFileDialog::DontUseNativeDialog);
            suggested = files.selectedFiles();
            files.selectFile(path);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(Child<QPushButton>(window, "ButtonSpeichern"), Qt::LeftButton);
        QVERIFY(own);
        // The suggested name is the old file's without its extension, plus "_Vergleich.txt", in
        // the old file's folder.
        QCOMPARE(suggested, QStringList{QFileInfo(QStringLiteral(EXAMPLE_FILE)).absolutePath() +
                                        QStringLiteral("/kd358-heizung_Vergleich.txt")});
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("keine Unterschiede\n"));
    }

    // A disk that fills up during the save, made by a limit on the size of written files.
    void failedSaveLeavesTheOldFileWhole() {
#ifdef _WIN32
        // QSKIP leaves the function, and the rest is not even compiled here.
        QSKIP(TestSystem::NoFileSizeLimit);
#else
        Boxes.Shown.clear();
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        const QString path = Folder.filePath(QStringLiteral("voll.txt"));
        QFile old(path);
        // The content that must survive the failed save, four bytes long.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt\n") == 4);
        old.close();
        window.SetFileAsker([&path](QWidget*, bool save) { return save ? path : QString(); });
        {
            // The comparison is longer than the limit allows, so writing fails part of the way.
            // The block keeps the limit to this one click; the checks after it run without it.
            const TestSystem::TFileSizeLimit limit(1000);
            QVERIFY(limit.IsSet());
            QTest::mouseClick(Child<QPushButton>(window, "ButtonSpeichern"), Qt::LeftButton);
        }
        QCOMPARE(static_cast<int>(Boxes.Shown.size()), 1);
        QVERIFY(Boxes.Shown[0].Text.startsWith(path));
        // Why, in German as the main window's saves say it.
        QVERIFY2(
            Boxes.Shown[0].Text.endsWith(QStringLiteral(": die Datei wird größer, als das System erlaubt.")),
            qPrintable(Boxes.Shown[0].Text));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old bytes are still there, so a save must not touch the target before the new text
        // is written in full.
        QCOMPARE(old.readAll(), QByteArray("alt\n"));
        // Finds partial files as well, hidden ones included, whose names contain the target's;
        // only the target may remain.
        QCOMPARE(QDir(Folder.path()).entryList({QStringLiteral("*voll.txt*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("voll.txt")});
#endif
    }

    void printsTheMarkedLines() {
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        // A printer object set to PDF needs no installed printer.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(Folder.filePath(QStringLiteral("vergleich.pdf")));
        QVERIFY(window.PrintTo(pdf));
        // Just a lower bound that shows something was drawn; the exact size depends on fonts and
        // the Qt in use.
        QVERIFY(QFile(pdf.outputFileName()).size() > 1000);
        QCOMPARE(window.ResultLines().size(), 86);
        QCOMPARE(window.ResultLines()[5], QStringLiteral("-020A00 Anzahl: 6"));
    }

    // Without a printer "Drucken" says so and offers a PDF file beside the old file; a print that
    // fails says why instead of nothing.
    void printWithoutPrinterOffersAPdfFile() {
        // Makes the program act as if no printer were installed. The setting is static and would
        // reach later tests, so it is put back right after the click, before the checks that
        // follow can leave the function.
        TPdfTarget::Assume(false);
        Boxes.Shown.clear();
        QPrinter printer(QPrinter::HighResolution);
        TCompareWindow window(printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        const QString pdf = Folder.filePath(QStringLiteral("vergleich-ohne-drucker.pdf"));
        QString boxText;
        QStringList suggested;
        // Serves two dialogs in turn. The first is the box about the missing printer, where the
        // click on the PDF button carries the choice and not the 0 returned. The second is the
        // file dialog, which is answered with the path of the PDF.
        window.SetDialogRunner([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                boxText = box->text();
                box->findChild<QPushButton*>(QStringLiteral("NoPrinterPdf"))->click();
                return 0;
            }
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            suggested = files.selectedFiles();
            files.selectFile(pdf);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(Child<QPushButton>(window, "ButtonDrucken"), Qt::LeftButton);
        TPdfTarget::Assume(std::nullopt);
        QVERIFY(boxText.contains(QStringLiteral("kein Drucker installiert")));
        QCOMPARE(suggested, QStringList{QFileInfo(QStringLiteral(EXAMPLE_FILE)).absolutePath() +
                                        QStringLiteral("/kd358-heizung_Vergleich.pdf")});
        QVERIFY(QFile(pdf).size() > 1000);
        QVERIFY(Boxes.Shown.empty());

        // A name ending in .pdf makes QPrinter write to that file. Its folder "fehlt" doesn't
        // exist, so printing fails, and one box must name the file.
        printer.setOutputFileName(Folder.filePath(QStringLiteral("fehlt/vergleich.pdf")));
        QTest::mouseClick(Child<QPushButton>(window, "ButtonDrucken"), Qt::LeftButton);
        QCOMPARE(static_cast<int>(Boxes.Shown.size()), 1);
        QCOMPARE(Boxes.Shown[0].Caption, QStringLiteral("Vergleich drucken"));
        QVERIFY2(Boxes.Shown[0].Text.contains(QStringLiteral("fehlt/vergleich.pdf")),
                 qPrintable(Boxes.Shown[0].Text));
    }

    void equalFilesShowNoChange() {
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE)));
        QCOMPARE(Child<QLabel>(window, "LabelStatus")->text(), QStringLiteral("Die Dateien sind gleich."));
        QVERIFY(!Child<QPushButton>(window, "ButtonNaechste")->isEnabled());
        // Equal files give no lines at all, not even the areas' headings.
        QVERIFY(window.ResultLines().isEmpty());
        QVERIFY(Child<QPlainTextEdit>(window, "MemoVergleich")->toPlainText().isEmpty());
    }

    // A new file that a bad record cut: a note that stays while the result is shown and heads the save.
    void aBadRecordLeavesALastingNoteThatTheSaveCarries() {
        QFile example(QStringLiteral(EXAMPLE_FILE_2));
        QVERIFY(example.open(QIODevice::ReadOnly));
        QByteArray text = example.readAll();
        // Looks for the next record well inside the section: a line break followed by ':'. The +2
        // steps over the break, so record is the place of the colon.
        const qsizetype record = text.indexOf("\r\n:", text.indexOf("<UserSoftware>") + 1000) + 2;
        // The character just before the line's '\r' is the last digit of the record. Changing it
        // leaves the length of the file as it was.
        const qsizetype digit = text.indexOf('\r', record) - 1;
        text[digit] = text[digit] == '0' ? '1' : '0'; // a wrong checksum
        const QString bad = Folder.filePath(QStringLiteral("cut.x19"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();
        const auto line = text.left(record).count('\n') + 1;
        const QString note = QStringLiteral("neue Datei unvollständig (Zeile %1)").arg(line);

        Boxes.Shown.clear();
        TCompareWindow window(Printer);
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), bad));
        QLabel* shown = Child<QLabel>(window, "LabelHinweis");
        QCOMPARE(shown->text(), note);
        QVERIFY(!shown->isHidden());
        // Stepping rewrites the pane and the counter but must leave the note alone.
        window.NextChange();
        window.NextChange();
        QCOMPARE(shown->text(), note);

        const QString path = Folder.filePath(QStringLiteral("unvollstaendig.txt"));
        window.SetFileAsker([&path](QWidget*, bool save) { return save ? path : QString(); });
        QTest::mouseClick(Child<QPushButton>(window, "ButtonSpeichern"), Qt::LeftButton);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(saved.readAll()).split(QChar(u'\n'));
        QCOMPARE(lines.first(), note);
        // The text ends with a line break, so split() leaves an empty last piece. Without the note
        // and that piece the result lines remain: five pieces give mid(1, 3).
        QCOMPARE(lines.mid(1, lines.size() - 2), window.ResultLines());

        // A whole file again: the note goes; the old file cut says so of the old one.
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        // The same window is used again, so a note left over from the comparison before would show
        // here.
        QVERIFY(shown->isHidden());
        QVERIFY(Compare(window, bad, QStringLiteral(EXAMPLE_FILE)));
        // The same damaged file on the other side: the line number stays, only the word for the
        // file changes.
        QCOMPARE(shown->text(), QStringLiteral("alte Datei unvollständig (Zeile %1)").arg(line));
    }

    void troubleIsNamedByFile() {
        Boxes.Shown.clear();
        TCompareWindow window(Printer);
        const QString missing = Folder.filePath(QStringLiteral("fehlt.x19"));
        // The path was never created. Compare still returns true, because Finished comes after a
        // failed comparison too.
        QVERIFY(Compare(window, QStringLiteral(EXAMPLE_FILE), missing));
        QCOMPARE(static_cast<int>(Boxes.Shown.size()), 1);
        QCOMPARE(Boxes.Shown[0].Caption, QStringLiteral("Vergleich"));
        QCOMPARE(Boxes.Shown[0].Text, missing + QStringLiteral(":\nDie Datei gibt es nicht."));
        QCOMPARE(Child<QListWidget>(window, "ListBereiche")->count(), 0);
        // There is no result to save, so the button stays off.
        QVERIFY(!Child<QPushButton>(window, "ButtonSpeichern")->isEnabled());
    }

    void reachedFromTheMainWindowMenu() {
        // The path of the INI file lies in the temporary folder, which keeps the test away from
        // the user's own.
        TFormMain form(Folder.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.SetInputPath(QStringLiteral(EXAMPLE_FILE));
        QAction* action = form.findChild<QAction*>(QStringLiteral("ActionVergleichen"));
        QVERIFY(action != nullptr);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        action->trigger();
        QVERIFY(form.CompareView() != nullptr);
        // The window takes the main window's input file as its old file, without being told by the
        // test.
        QCOMPARE(Child<QLabel>(*form.CompareView(), "LabelAlt")->text(), QStringLiteral(EXAMPLE_FILE));
        QVERIFY(Compare(*form.CompareView(), QStringLiteral(EXAMPLE_FILE), QStringLiteral(EXAMPLE_FILE_2)));
        QCOMPARE(form.CompareView()->Result().Areas.size(), std::size_t{20});
    }

    // Over the main window, not at the screen's corner; the memory-map picture too.
    void opensCentredOverTheMainWindow() {
        TFormMain form(Folder.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Moved off its first place, so that a window centred on the screen does not pass by
        // chance.
        form.move(form.pos() + QPoint(120, 80));
        // The system may apply the move later; the centre is read only once the frame has a
        // position below the top edge.
        QTRY_VERIFY(form.frameGeometry().top() > 0);
        const QPoint centre = form.frameGeometry().center();
        form.findChild<QAction*>(QStringLiteral("ActionVergleichen"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(form.CompareView()));
        // The horizontal and vertical distances are added: 2 and 2 still pass, 3 and 2 do not. The
        // slack takes up rounding of odd sizes.
        QVERIFY((form.CompareView()->frameGeometry().center() - centre).manhattanLength() <= 4);
        form.findChild<QAction*>(QStringLiteral("ActionSpeicherbelegung"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(form.MemoryMap()));
        QVERIFY((form.MemoryMap()->frameGeometry().center() - centre).manhattanLength() <= 4);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
