/*
 * Drives a real main window through Qt Test and checks what a user would see: memo text,
 * selection, find bar, status bar, messages and saved files. A typical test writes a hex image
 * into the shared folder, makes a form, starts a listing and then sends keys, triggers actions or
 * calls the form's save method. Messages are collected in Shown, which is emptied before each test
 * function and data row, whereas Folder outlives the single test, so files written by one are
 * still there for the next. Dialogs are answered by a runner that has to be set on the form before
 * the action that opens the dialog.
 */
#include "CodePage.h"
#include "FindBar.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "X19Fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <memory>

// The window's daily tools: find, go to address, save, and the error box of a
// bad record.
// Why the cases of names that are not valid UTF-8 do not run on Windows.
[[maybe_unused]] constexpr const char* NamesAreUtf16 =
    "Windows keeps file names as UTF-16: no name there is invalid in the window's encoding";

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name without that ending. The helpers above the slots are not slots and so are not run
// as tests.
class WindowToolsTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> NewForm() { return NewActiveForm(); }
    // Found by object name and dereferenced at once, so the form must have a child called Memo.
    static QPlainTextEdit& Memo(TFormMain& form) {
        return *form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    }
    // A selection that spans blocks comes back from Qt with U+2029 between them. Turning that into
    // a line feed lets a test write its expectation as plain text, such as "4B\n040010: 44 33".
    static QString Marked(TFormMain& form) {
        return Memo(form).textCursor().selectedText().replace(QChar(0x2029), QChar(u'\n'));
    }
    static QString Line(TFormMain& form, int number) {
        return Memo(form).document()->findBlockByNumber(number).text();
    }
    // The share of the pixels of the memo's selection (on one line) that show the colour.
    static double ShareShowing(QPlainTextEdit& memo, const QColor& colour) {
        // Works on copies of the cursor, so measuring does not move the selection that is being
        // measured.
        QTextCursor from = memo.textCursor();
        from.setPosition(memo.textCursor().selectionStart());
        QTextCursor to = from;
        to.setPosition(memo.textCursor().selectionEnd());
        // The cursor rectangles are in viewport coordinates, which is why the viewport is grabbed
        // below and not the whole memo with its frame.
        const QRect left = memo.cursorRect(from);
        const QRect right = memo.cursorRect(to);
        const QImage image = memo.viewport()->grab().toImage();
        // The grabbed image is in device pixels while the rectangles are in logical ones. With a
        // ratio of 2, the point (10, 5) is read at pixel (20, 10).
        const qreal scale = image.devicePixelRatio();
        int showing = 0;
        int all = 0;
        // Starts one pixel right of the first cursor rectangle and stops before the second, so
        // only the columns between them count. The pixels of the letters count as not showing the
        // colour, hence a share below 1 even for a fully coloured match.
        for (int y = left.top(); y <= left.bottom(); ++y)
            for (int x = left.right() + 1; x < right.left(); ++x, ++all)
                showing += image.pixelColor(QPoint(int(x * scale), int(y * scale))) == colour ? 1 : 0;
        // An empty selection has no pixels between its ends; it gives 0 instead of a division by
        // zero.
        return all == 0 ? 0 : double(showing) / all;
    }
    // The example-like image: the device parameters and the user data.
    QString ImageFile() {
        // The same name is written anew on each call, so a test may rename or change the file
        // without harm to the next one that asks for it.
        const QString path = Folder.filePath(QStringLiteral("bild.x19"));
        std::vector<std::uint8_t> bytes(0x40);
        // Each byte equals the low byte of its address, so an expected line can be read off the
        // address: 070010 holds 10 11 12 and so on, up to 3F at 07003F.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = std::uint8_t(i);
        QByteArray text = TX19Fixture::Section(0x70000, bytes);
        // Cuts off the end record so that more records can follow. This relies on the section
        // ending in exactly what Record(1, 0, {}) produces.
        text.chop(int(TX19Fixture::Record(1, 0, {}).size()));
        // Drops the 16 characters of the second section's header. The joined text then has one
        // header, both data areas and one end record, the one that comes with this second part.
        text += TX19Fixture::Section(0x20000, {0x12, 0x34}).mid(int(QByteArray("<UserSoftware>\r\n").size()));
        TX19Fixture::Write(path, text);
        return path;
    }
    void AnswerAddress(TFormMain& form, const QString& text) {
        // The text is captured by value because the form keeps the runner after this function has
        // returned. Nothing is shown: the runner fills in the value and reports acceptance. If the
        // action opened another kind of dialog, the cast to a reference would throw.
        form.SetDialogRunner([text](QDialog& dialog) {
            dynamic_cast<QInputDialog&>(dialog).setTextValue(text);
            return int(QDialog::Accepted);
        });
        form.findChild<QAction*>(QStringLiteral("ActionGeheZu"))->trigger();
    }

private slots:
    // Every count of the window in groups of three, as the memo's notes write them.
    void countsAreGroupedAsTheMemoGroupsThem() {
        // The values sit on both sides of the first separator (999 and 1000), and the last one is
        // 2 to the power of 32, which no longer fits in 32 bits.
        const std::pair<std::uint64_t, const char*> cases[] = {
            {0, "0"},          {999, "999"},           {1000, "1.000"},
            {65536, "65.536"}, {1234567, "1.234.567"}, {4294967296, "4.294.967.296"}};
        for (const auto& [value, text] : cases)
            QCOMPARE(TNumberText::Grouped(value), QString::fromLatin1(text));
    }
    // Runs once before the tests; if it fails, Qt Test runs none of them, as nearly every one
    // needs the folder.
    void initTestCase() { QVERIFY(Folder.isValid()); }
    // Runs before each test function and again before each data row, so a count of messages starts
    // at 0 there. Loops inside one test have to clear Shown themselves.
    void init() { Shown.clear(); }

    // The user texts with their dump: "4B 44 33" stands at 040003, 040008 and across the end of line
    // 04000F; a text of their table reads "Wärme¬Pumpe".
    void findsTextAndBytesAcrossLineEnds() {
        auto form = NewForm();
        const QString path = Folder.filePath(QStringLiteral("suchen.x19"));
        // Eight bytes make one dump line, and the rows here are laid out the same way. The third
        // 4B is the last byte of its line and its 44 33 open the next.
        std::vector<std::uint8_t> bytes{0x41, 0x42, 0x43, 0x4B, 0x44, 0x33, 0x00, 0xFF,
                                        0x4B, 0x44, 0x33, 0x01, 0x02, 0x03, 0x04, 0x4B,
                                        0x44, 0x33, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        // E4 is the Windows-1252 code of ä. The blank between the words is listed as ¬, which is
        // why the text search further down types ¬ and not a blank.
        for (const char c : std::string("W\xE4rme Pumpe"))
            bytes.push_back(std::uint8_t(c));
        bytes.push_back(0x00);
        QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x40000, bytes)));
        // Ticked before the start, so that the listing made there has the dump lines.
        Child<QCheckBox>(*form, "CheckBoxDump").setChecked(true);
        Start(*form, "RadioButtonTexte41", path);
        // Pins the layout that the block numbers below rest on: the title in block 0, then 040000,
        // 040008 and 040010 in blocks 1, 2 and 3.
        QCOMPARE(Line(*form, 3), QStringLiteral("040010: 44 33 FF FF FF FF FF FF"));
        QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+F")));
        auto* bar = form->findChild<TFindBar*>(QStringLiteral("FindBar"));
        QVERIFY(bar != nullptr && bar->isVisible());
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // it. The two checks together say that memo, find bar and status bar touch without gap or
        // overlap.
        QCOMPARE(bar->geometry().top(), Memo(*form).geometry().bottom() + 1);
        QCOMPARE(form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->geometry().top(),
                 bar->geometry().bottom() + 1);

        // Typed in lower case although the dump is in upper case: without the case box ticked, the
        // search ignores case for the hex digits too.
        QTest::keyClicks(&bar->Field(), QStringLiteral("4b 44 33"));
        // Three in dump lines, one across a line end, each found once, as bytes.
        QCOMPARE(bar->MatchCount(), 3);
        QCOMPARE(Marked(*form), QStringLiteral("4B 44 33"));
        QCOMPARE(Memo(*form).textCursor().blockNumber(), 1);
        QCOMPARE(bar->Status(), QStringLiteral("1 von 3"));
        QTest::keySequence(form.get(), QKeySequence(Qt::Key_F3));
        QCOMPARE(Memo(*form).textCursor().blockNumber(), 2);
        // The third match runs over a line end, so the selection also covers the line break and
        // the address 040010 that stands between the bytes.
        QTest::keySequence(form.get(), QKeySequence(Qt::Key_F3));
        QCOMPARE(Marked(*form), QStringLiteral("4B\n040010: 44 33"));
        QCOMPARE(bar->Status(), QStringLiteral("3 von 3"));
        // Going on from the last match wraps to the first, and the status says so after the count.
        // Only the start is compared, as more text may follow the notice.
        QTest::keySequence(form.get(), QKeySequence(Qt::Key_F3));
        QVERIFY2(bar->Status().startsWith(QStringLiteral("1 von 3 – Ende erreicht")),
                 qPrintable(bar->Status()));
        QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
        QVERIFY2(bar->Status().startsWith(QStringLiteral("3 von 3 – Anfang erreicht")),
                 qPrintable(bar->Status()));
        QVERIFY(!Memo(*form).extraSelections().isEmpty());

        // Replacing the whole pattern switches from bytes to text: it is no run of hex bytes, so
        // it is looked for in the characters of the memo.
        bar->Field().setText(QString::fromUtf8("wärme¬p"));
        QCOMPARE(Marked(*form), QString::fromUtf8("Wärme¬P"));
        // The pattern is left alone here: ticking the box must by itself repeat the search, which
        // then finds nothing because the text has a capital W and P.
        form->findChild<QCheckBox*>(QStringLiteral("FindCaseSensitive"))->setChecked(true);
        QCOMPARE(bar->Status(), QStringLiteral("nicht gefunden"));
        bar->Field().setText(QString::fromUtf8("Wärme¬P"));
        QCOMPARE(bar->Status(), QStringLiteral("1 von 1"));
        // Escape closes the bar and must also take the match colours out of the memo; they were
        // checked to be present further up.
        QTest::keyClick(&bar->Field(), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QVERIFY(Memo(*form).extraSelections().isEmpty());
    }

    // The memo paints its selection over the matches' colours, in the palette's highlight:
    // on Windows, while the find field has the focus, the button face, all but white.
    void currentMatchHasItsOwnColourWhateverThePalette() {
        // The palette belongs to the whole application, so the old one is kept and put back at the
        // end for the tests that follow.
        const QPalette before = QApplication::palette();
        QPalette windows = before;
        // Both groups get the pale highlight, so the outcome does not depend on whether the memo
        // is painted as active or inactive.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            windows.setColor(group, QPalette::Highlight, QColor(0xF5, 0xF5, 0xF5));
            windows.setColor(group, QPalette::HighlightedText, Qt::black);
        }
        QApplication::setPalette(windows);
        auto form = NewForm();
        Memo(*form).setPlainText(QStringLiteral("040000: 41 42 43 00\n040008: 4B 44 33 01\n"));
        QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+F")));
        auto* bar = form->findChild<TFindBar*>(QStringLiteral("FindBar"));
        // A memo without a listing holds no bytes: the match is text.
        QTest::keyClicks(&bar->Field(), QStringLiteral("8: 4B 44 33"));
        QCOMPARE(bar->Status(), QStringLiteral("1 von 1"));
        // The case in question is the one with the focus in the find field and not in the memo, so
        // this is made sure of before the colours are looked at.
        QCOMPARE(QApplication::focusWidget(), &bar->Field());
        // The mark alone proves little, since the selection is painted over it. First the colour
        // asked for is checked, then the pixels that really appear on the screen.
        const QList<QTextEdit::ExtraSelection> marks = Memo(*form).extraSelections();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks[0].format.background().color(), TFindBar::CurrentBackground());
        const double shown = ShareShowing(Memo(*form), TFindBar::CurrentBackground());
        // Half is enough: the digits themselves cover part of the area, while a selection painted
        // in the pale highlight would give a share near 0.
        QVERIFY2(shown > 0.5, qPrintable(QString::number(shown)));

        // Away from the match, the selection is the platform's again.
        QTest::keyClick(&bar->Field(), Qt::Key_Escape);
        QCOMPARE(Memo(*form).palette().color(QPalette::Inactive, QPalette::Highlight),
                 QColor(0xF5, 0xF5, 0xF5));
        QApplication::setPalette(before);
    }

    void goToAddressMarksItsLineOrListsItsArea_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("marked");
        QTest::newRow("listed area") << "70013"
                                     << "User-Data"
                                     << "070010: 10 11 12 13 14 15 16 17";
        // The prefix 0x is accepted. The address lies in the area that ImageFile gave only the two
        // bytes 12 34, so the rest of the marked line reads FF.
        QTest::newRow("another area") << "0x20004"
                                      << "Geraete-Parameter"
                                      << "020000: 12 34 FF FF FF FF FF FF";
        QTest::newRow("no area") << "3E0A5"
                                 << "Speicher 03E020-03E11F"
                                 << "FF"; // the byte itself: the dump around the address has no entries
    }
    void goToAddressMarksItsLineOrListsItsArea() {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, marked);
        auto form = NewForm();
        Start(*form, "RadioButtonUserData", ImageFile());
        AnswerAddress(*form, typed);
        // An address that is accepted must not bring up a message, whichever of the three ways it
        // is shown.
        QVERIFY(Shown.empty());
        QCOMPARE(Line(*form, 0), title);
        QCOMPARE(Marked(*form), marked);
    }

    // Through the real dialog, answered by keys: the find bar takes the keys after it.
    void findBarTakesTheFocusAfterGoTo() {
        auto form = NewForm();
        Start(*form, "RadioButtonUserData", ImageFile());
        // The timer is set before exec() and fires inside the dialog's event loop; keys sent any
        // earlier would find no open dialog. Return then accepts the dialog and ends exec().
        form->SetDialogRunner([](QDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&dialog] {
                QTest::keyClicks(dialog.focusWidget(), QStringLiteral("70020"));
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            });
            return dialog.exec();
        });
        QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+G")));
        QCOMPARE(Marked(*form), QStringLiteral("070020: 20 21 22 23 24 25 26 27"));
        // The window system gives the activation back to the main window some time after the
        // dialog closes, so this waits instead of asking once.
        QTRY_VERIFY(form->isActiveWindow());
        // Sent to whatever widget holds the focus, as real keys would be. Sending it to the form
        // directly would not show a focus lost to the closed dialog.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+F")));
        auto* bar = form->findChild<TFindBar*>(QStringLiteral("FindBar"));
        QVERIFY(bar != nullptr && bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), &bar->Field());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("070028"));
        QCOMPARE(bar->Field().text(), QStringLiteral("070028"));
        // The address is matched as text, so just its six characters are marked and not the whole
        // line.
        QCOMPARE(Marked(*form), QStringLiteral("070028"));
    }

    void goToAddressRefusesWhatIsNoAddress() {
        auto form = NewForm();
        Start(*form, "RadioButtonUserData", ImageFile());
        const QString before = Memo(*form).toPlainText();
        // One input that is not hex, one that is a step beyond 7FFFF, the last address of the
        // image, and an empty one.
        for (const char* typed : {"xyz", "80000", ""}) {
            // Needed in the loop, as otherwise the second round would count the message of the
            // first.
            Shown.clear();
            AnswerAddress(*form, QString::fromLatin1(typed));
            QCOMPARE(Shown.size(), std::size_t(1));
            QVERIFY(Shown[0].Text.contains(QStringLiteral("keine Adresse")));
        }
        // A refused address leaves the listing exactly as it was.
        QCOMPARE(Memo(*form).toPlainText(), before);
    }

    // Through the real dialog: Return on what is no address reports it and leaves the dialog open with the
    // text selected, so that the next keys replace it.
    void goToStaysOpenOnWhatIsNoAddress() {
        auto form = NewForm();
        Start(*form, "RadioButtonUserData", ImageFile());
        for (const QString& typed : {QStringLiteral("80000"), QStringLiteral("xyz")}) {
            Shown.clear();
            // The state is only recorded inside the lambda and checked after the dialog has
            // closed. A failing QVERIFY returns from the function it stands in, which there would
            // be the lambda and not the test.
            bool open = false;
            QString selected;
            form->SetDialogRunner([&](QDialog& dialog) {
                QTimer::singleShot(0, &dialog, [&] {
                    auto* edit = dialog.findChild<QLineEdit*>();
                    // Whatever the field holds at the start is selected, so that the typed text
                    // replaces it and is not appended.
                    edit->selectAll();
                    QTest::keyClicks(edit, typed);
                    QTest::keyClick(edit, Qt::Key_Return);
                    open = dialog.isVisible();
                    selected = edit->selectedText();
                    // No selectAll() this time: the keys must replace the refused text through the
                    // selection the dialog left. Without it the field would hold 8000070020 and be
                    // refused again.
                    QTest::keyClicks(edit, QStringLiteral("70020"));
                    QTest::keyClick(edit, Qt::Key_Return);
                });
                return dialog.exec();
            });
            form->findChild<QAction*>(QStringLiteral("ActionGeheZu"))->trigger();
            QVERIFY2(open, qPrintable(typed));
            QCOMPARE(selected, typed);
            QCOMPARE(Shown.size(), std::size_t(1));
            QVERIFY2(Shown[0].Text.contains(typed + QStringLiteral("\" ist keine Adresse")),
                     qPrintable(Shown[0].Text));
            QCOMPARE(Marked(*form), QStringLiteral("070020: 20 21 22 23 24 25 26 27"));
        }
    }

    void savesAsShownInUtf8() {
        auto form = NewForm();
        Memo(*form).setPlainText(QString::fromUtf8("040000: Wärme¬€\n040010: A\u2401B\u2421"));
        // Passed by reference to WriteListing, which puts the cause there when it returns false.
        QString error;
        const QString utf8 = Folder.filePath(QStringLiteral("listing-utf8.txt"));
        // The flag picks the encoding: false writes UTF-8, true writes Windows-1252.
        QVERIFY(form->WriteListing(utf8, false, error));
        QFile one(utf8);
        QVERIFY(one.open(QIODevice::ReadOnly));
        // The whole file is compared: no byte order mark in front, the symbols U+2401 and U+2421
        // kept as characters, and a line feed added after the last line.
        QCOMPARE(one.readAll(), QString::fromUtf8("040000: Wärme¬€\n040010: A\u2401B\u2421\n").toUtf8());
    }

    // The five bytes that Windows-1252 leaves undefined are shown as U+FFFD; saved
    // as Windows-1252, the file holds the input's bytes, as x19list writes them.
    void savesTheUndefinedBytesAsTheInputHoldsThem() {
        const QString input = Folder.filePath(QStringLiteral("texte.x19"));
        QVERIFY(TX19Fixture::Write(input, TX19Fixture::Section(0x40000, {'a', 0x81, 0x8D, 0x8F, 0x90, 0x9D,
                                                                         0xE4, 0x01, 0x7F, 0x80, 0})));
        auto form = NewForm();
        Start(*form, "RadioButtonTexte41", input);
        QVERIFY(Shown.empty());
        QVERIFY(
            Memo(*form).toPlainText().contains(QString::fromUtf8("a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\u00E4")));
        QString error;
        const QString path = Folder.filePath(QStringLiteral("texte-1252.txt"));
        // Five different bytes look the same in the memo, so the text shown is not enough to write
        // them back; the save has to draw on the bytes of the input.
        QVERIFY2(form->WriteListing(path, true, error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.contains("a\x81\x8D\x8F\x90\x9D\xE4\x01\x7F\x80"), bytes.toHex(' ').constData());
        std::vector<std::string> lines;
        // The last line feed is cut off first, since splitting would otherwise add an empty line
        // that the memo does not have.
        for (const QByteArray& line : bytes.chopped(1).split('\n'))
            lines.push_back(line.toStdString());
        // The way back: decoding the saved bytes gives the very text on display.
        QCOMPARE(TCodePage::ListingText(lines), Memo(*form).toPlainText());
    }

    void saveThroughTheDialogTakesTheEncodingFromTheFilter() {
        const QString input = Folder.filePath(QStringLiteral("umlaut.x19"));
        QVERIFY(TX19Fixture::Write(input, TX19Fixture::Section(0x40000, {0xC4, 0})));
        auto form = NewForm();
        Start(*form, "RadioButtonTexte41", input);
        const QString path = Folder.filePath(QStringLiteral("gewaehlt"));
        // Stands in for the user. The second filter, at index 1, must be the one for Windows-1252,
        // and the name is chosen without an ending.
        form->SetDialogRunner([&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            files.selectNameFilter(files.nameFilters().at(1));
            files.selectFile(path);
            return int(QDialog::Accepted);
        });
        QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(Shown.empty());
        // The name was given without .txt, so the save must have added it.
        QFile file(path + QStringLiteral(".txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Ä is the single byte C4 in Windows-1252 and the pair C3 84 in UTF-8. Finding the first
        // and not the second proves that the filter decided.
        QVERIFY2(bytes.contains("\xC4\n") && !bytes.contains("\xC3\x84"), bytes.toHex(' ').constData());
    }

    void failedSaveSaysWhyAndKeepsTheFile() {
        auto form = NewForm();
        const QString path = Folder.filePath(QStringLiteral("alt.txt"));
        QVERIFY(TX19Fixture::Write(path, "alt\n"));
        // Ω has no place in Windows-1252, but this save is in UTF-8, so the failure below comes
        // from the path and not from the character.
        Memo(*form).setPlainText(QString::fromUtf8("Ωmega"));
        QString error;
        // The path goes through alt.txt as if it were a folder, which fails for any user, even
        // root.
        QVERIFY(!form->WriteListing(Folder.filePath(QStringLiteral("alt.txt/unter.txt")), false, error));
        QVERIFY(!error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("alt\n"));
        // Hidden files are listed as well, so a temporary file left next to the target would be
        // noticed.
        QCOMPARE(QDir(Folder.path()).entryList({QStringLiteral("alt.txt*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("alt.txt")});
    }

#ifndef Q_OS_WIN
    // A save through a symbolic link writes the file it points to and keeps the link.
    void saveThroughASymbolicLinkReplacesItsTarget() {
        auto form = NewForm();
        const QString target = Folder.filePath(QStringLiteral("ziel.txt"));
        const QString link = Folder.filePath(QStringLiteral("verweis.txt"));
        QVERIFY(TX19Fixture::Write(target, "alt\n"));
        // Owner read and write plus group read: a set that a file replaced without care for its
        // rights could easily lose.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // The link holds a relative name, which counts from the folder of the link and not from
        // the working directory.
        QVERIFY(QFile::link(QStringLiteral("ziel.txt"), link));
        Memo(*form).setPlainText(QStringLiteral("neu"));
        QString error;
        QVERIFY2(form->WriteListing(link, false, error), qPrintable(error));
        QVERIFY(QFileInfo(link).isSymLink());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("neu\n"));
        // Qt reports the rights of the current user besides those of the owner. The test owns the
        // file, so both appear for the one owner setting.
        QCOMPARE(QFile::permissions(target), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                 QFile::WriteUser | QFile::ReadGroup);
    }

    // A device is written into, never replaced by a regular file.
    void saveIntoADeviceLeavesTheDevice() {
        if (geteuid() != 0)
            QSKIP("only root may replace a file in /dev, so only as root could the save harm /dev/null");
        auto form = NewForm();
        Memo(*form).setPlainText(QStringLiteral("weg"));
        QString error;
        QVERIFY2(form->WriteListing(QStringLiteral("/dev/null"), false, error), qPrintable(error));
        // The file type is asked of the system after the save: it must still be a character
        // device.
        struct stat status {};
        QCOMPARE(stat("/dev/null", &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
    }

    // The cause as the system gives it, in German; a folder that is there but takes no new file (/proc) is
    // not called missing.
    void failedSaveSaysWhyInGerman_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("part of the path a file")
            << QStringLiteral("datei.txt/unter.txt") << QStringLiteral("ein Teil des Pfads ist kein Ordner");
        QTest::newRow("missing folder")
            << QStringLiteral("fehlt/neu.txt") << QStringLiteral("der Ordner ist nicht da");
        QTest::newRow("a folder") << QStringLiteral("ordner") << QStringLiteral("das ist ein Ordner");
        QTest::newRow("a folder that takes no file") << QStringLiteral("/proc/neu.txt")
                                                     << QStringLiteral("in diesem Ordner lässt sich keine "
                                                                       "Datei anlegen");
    }
    void failedSaveSaysWhyInGerman() {
        QFETCH(QString, path);
        QFETCH(QString, error);
        auto form = NewForm();
        // Made anew for each row, since the function runs once per row: a file to be mistaken for
        // a folder, and a folder to be mistaken for a file.
        QVERIFY(TX19Fixture::Write(Folder.filePath(QStringLiteral("datei.txt")), "alt\n"));
        QVERIFY(QDir(Folder.path()).mkpath(QStringLiteral("ordner")));
        QString said;
        // QDir::filePath() hands back an absolute path unchanged, so the row with /proc goes
        // through the same line as the relative ones.
        QVERIFY(!form->WriteListing(QDir(Folder.path()).filePath(path), false, said));
        QCOMPARE(said, error);
    }
#endif

    void recordReportNamesItsLine() {
        QByteArray text = TX19Fixture::Section(0x70000, {1, 2, 3, 4});
        const QByteArray good = TX19Fixture::Record(0, 0, {1, 2, 3, 4}).trimmed();
        // The last two digits are the checksum. They become 00, or 01 if they already were 00, so
        // the record is wrong whatever its true checksum is.
        const QByteArray bad = good.left(good.size() - 2) + (good.endsWith("00") ? "01" : "00");
        QVERIFY(text.split('\n').at(2).startsWith(good)); // line 3 of the file
        text.replace(good, bad);
        const QString path = Folder.filePath(QStringLiteral("pruefsumme.x19"));
        QVERIFY(TX19Fixture::Write(path, text));
        auto form = NewForm();
        Start(*form, "RadioButtonUserData", path);
        QCOMPARE(Shown.size(), std::size_t(1));
        QVERIFY(Shown[0].Text.startsWith(QStringLiteral("checksumme-error '") + QString::fromLatin1(bad) +
                                         QStringLiteral("'!\n")));
        QVERIFY2(Shown[0].Text.endsWith(QStringLiteral("\nZeile 3 der Eingabedatei")),
                 qPrintable(Shown[0].Text));
        // The status bar says it in German, without the program's workings.
        QCOMPARE(
            form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(),
            QStringLiteral("Abbild unvollständig (pruefsumme.x19): Zeile 3 hat eine falsche Prüfsumme: ") +
                QString::fromLatin1(bad));
    }

    // A character outside Windows-1252, and a name that is not valid UTF-8.
    void pathsComeBackFromTheProfileExactly_data() {
        // The first column is the file name as bytes on disk, the second what the profile's
        // EditX19 line holds in Windows-1252, with ? for what cannot be written there.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("omega") << QString::fromUtf8("Ωmega.x19").toUtf8() << QByteArray("?mega.x19");
        QTest::newRow("umlaut and omega")
            << QString::fromUtf8("Wärme Ω.x19").toUtf8() << QByteArray("W\xE4rme ?.x19");
        QTest::newRow("latin-1") << QByteArray("Latin\xE9.x19") << QByteArray("Latin?.x19");
        QTest::newRow("plain") << QByteArray("Ger\xC3\xA4t.x19") << QByteArray("Ger\xE4t.x19");
        // A line break, which the profile's line cannot hold, and blanks, which a read drops.
        QTest::newRow("line feed") << QByteArray("Zeile\nzwei.x19") << QByteArray("Zeile?zwei.x19");
        QTest::newRow("carriage return") << QByteArray("Zeile\rzwei.x19") << QByteArray("Zeile?zwei.x19");
        QTest::newRow("blank at the end") << QByteArray("Ende.x19 ") << QByteArray("Ende.x19 ");
    }
    void pathsComeBackFromTheProfileExactly() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, kept);
#ifdef _WIN32
        // The window's paths are UTF-8 there, and every name is valid: Windows keeps names as UTF-16.
        if (QString::fromUtf8(name).toUtf8() != name)
            QSKIP(NamesAreUtf16);
        if (name.contains('\n') || name.contains('\r') || name.endsWith(' '))
            QSKIP("Windows names hold no line break and end in no blank");
        const QByteArray folder = Folder.path().toUtf8() + "/";
        const std::string path = (folder + name).toStdString();
        QVERIFY(QFile(ImageFile()).copy(QString::fromUtf8(folder + name)));
#else
        const QByteArray folder = QFile::encodeName(Folder.path()) + "/";
        const std::string path = (folder + name).toStdString();
        // QFile cannot make a file whose name does not decode, so the copy gets a plain name first
        // and std::rename gives it the raw bytes.
        QFile image(ImageFile());
        QVERIFY(image.copy(QFile::decodeName(folder + "kopie")));
        QVERIFY(std::rename((folder + "kopie").constData(), path.c_str()) == 0);
#endif
        // The profile of an earlier row or test would otherwise still be there and could supply
        // the path.
        QFile::remove(Folder.filePath(QStringLiteral("Disassembler.INI")));
        // This form is gone at the end of the statement, so the path can reach the next form only
        // through the profile.
        NewForm()->SetInputFile(path);
        auto again = NewForm();
        QCOMPARE(again->InputFile(), path);
        again->findChild<QRadioButton*>(QStringLiteral("RadioButtonUserData"))->setChecked(true);
        again->ButtonStartClick();
        QVERIFY(Shown.empty());
        QCOMPARE(Line(*again, 0), QStringLiteral("User-Data"));
        QFile profile(Folder.filePath(QStringLiteral("Disassembler.INI")));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        const QByteArray text = profile.readAll();
        QVERIFY2(text.contains("EditX19=" + folder + kept + "\r\n"), text.constData());
        // The extra entry is there only if EditX19 cannot give the path back exactly. The one row
        // starting with Ger fits into Windows-1252; the blank at the end does too, but would be
        // lost on reading.
        QCOMPARE(text.contains("EditX19Pfad="), !name.startsWith("Ger"));
#ifdef _WIN32
        QVERIFY(QFile::remove(QString::fromStdString(path)));
#else
        QVERIFY(std::remove(path.c_str()) == 0); // Qt cannot remove a name it cannot decode
#endif
    }

    // A path longer than the profile's read limit (255 characters) comes back whole, not cut.
    void longPathComesBackFromTheProfileWhole() {
        // Each folder name has 120 characters, short enough for a file system, and together with
        // the file name the part below Folder alone comes to 260.
        const QString inner = QString(120, QChar(u'a')) + QStringLiteral("/") + QString(120, QChar(u'b'));
        QVERIFY(QDir(Folder.path()).mkpath(inner));
        const QString shown = Folder.filePath(inner + QString::fromUtf8("/Wärme Ω anlage.x19"));
        QVERIFY(shown.size() > 255);
        QVERIFY(QFile(ImageFile()).copy(shown));
#ifdef _WIN32
        const std::string path = shown.toUtf8().toStdString();
#else
        const std::string path = QFile::encodeName(shown).toStdString();
#endif
        QFile::remove(ProfilePath());
        NewForm()->SetInputFile(path);
        auto again = NewForm();
        // Neither the length nor the Ω may change the path on its way through the profile, so it
        // is compared byte for byte.
        QCOMPARE(again->InputFile(), path);
        again->findChild<QRadioButton*>(QStringLiteral("RadioButtonUserData"))->setChecked(true);
        again->ButtonStartClick();
        QVERIFY(Shown.empty());
        QCOMPARE(Line(*again, 0), QStringLiteral("User-Data"));
        QVERIFY(QFile::remove(shown));
    }

    // What the file dialog, a drop or the command line give for such a name.
    void nameNotValidUtf8OpensAsShown() {
#ifdef _WIN32
        QSKIP(NamesAreUtf16);
#endif
        const QByteArray path = QFile::encodeName(Folder.path()) + "/Gr\xFC\xDF.x19";
        QVERIFY(std::rename(QFile::encodeName(ImageFile()).constData(), path.constData()) == 0);
        auto form = NewForm();
        form->SetInputPath(QFile::decodeName(path));
        // The field shows U+FFFD for the bytes that do not decode, so its text no longer names the
        // file, and still the start below must open it.
        QVERIFY(form->findChild<QLineEdit*>(QStringLiteral("EditX19"))->text().contains(QChar(0xFFFD)));
        form->findChild<QRadioButton*>(QStringLiteral("RadioButtonUserData"))->setChecked(true);
        form->ButtonStartClick();
        QVERIFY(Shown.empty());
        QCOMPARE(Line(*form, 0), QStringLiteral("User-Data"));
        QVERIFY(std::remove(path.constData()) == 0); // Qt cannot remove a name it cannot decode
    }

    void longRecordIsShortenedInTheBox() {
        // The colon and a million zeros make 1,000,001 characters, the number that the shortened
        // text has to state.
        const QString record = QStringLiteral(":") + QStringLiteral("0").repeated(1000000);
        const QString text =
            QStringLiteral("checksumme-error '") + record + QStringLiteral("'!\nTHexFileData::Name: ''\n");
        // The box text has zero-width spaces as places to break a line; they are taken out so that
        // the lengths and the text can be compared.
        const QString shown = TMessageBox::BoxText(text).remove(QChar(0x200B));
        QVERIFY(shown.size() < 400);
        QVERIFY(shown.startsWith(QStringLiteral("checksumme-error ':000")));
        // Only the record is cut: the closing quote, the note on its length and the line after it
        // all remain.
        QVERIFY(shown.contains(QString::fromUtf8("…'! (1.000.001 Zeichen)\nTHexFileData::Name: ''\n")));
        // A record of ordinary length stays whole; it may only break between its characters.
        const QString ordinary =
            QStringLiteral("checksumme-error '") + QStringLiteral("A").repeated(590) + QStringLiteral("'!");
        QCOMPARE(TMessageBox::BoxText(ordinary).remove(QChar(0x200B)), ordinary);
    }

    void longRecordBoxFitsTheScreen_data() {
        QTest::addColumn<int>("length");
        // Two lengths on either side of the shortening: 560 characters are shown whole, 10 MB are
        // not.
        QTest::newRow("ordinary") << 560;
        QTest::newRow("10 MB") << 10 * 1024 * 1024;
    }
    void longRecordBoxFitsTheScreen() {
        QFETCH(int, length);
        QByteArray line = ":" + QByteArray(length, '0') + "\r\n";
        const QString path = Folder.filePath(QStringLiteral("lang.x19"));
        QVERIFY(TX19Fixture::Write(path, "<UserSoftware>\r\n" + line));
        QRect box;
        QString boxText;
        {
            // For this block the messages come up as real boxes and are not collected in Shown,
            // because the size of a box on the screen is what is measured.
            const TMessageBox::TScope realBoxes(nullptr);
            auto form = NewForm();
            // Set before the click, which does not return while the box is open. The timer fires
            // in the box's own event loop, notes its measures and closes it.
            QTimer::singleShot(0, [&] {
                auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (shown == nullptr)
                    return;
                // Taken with the window frame, as title bar and borders need room on the screen
                // too.
                box = shown->frameGeometry();
                boxText = shown->text();
                shown->accept();
            });
            form->findChild<QLineEdit*>(QStringLiteral("EditX19"))->setText(path);
            form->findChild<QRadioButton*>(QStringLiteral("RadioButtonUserData"))->setChecked(true);
            form->ButtonStartClick();
        }
        // Stays an empty rectangle if no box was open when the timer fired, so a missing box fails
        // here and does not pass the next check.
        QVERIFY(!box.isEmpty());
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(box),
                 qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
        QVERIFY(boxText.size() < 3000);
        // The 560 zeros must be followed directly by the closing quote, while the long record must
        // carry the note that gives its number of characters.
        QVERIFY(boxText.remove(QChar(0x200B))
                    .contains(length < 600 ? QStringLiteral("0000'!") : QStringLiteral("Zeichen)")));
    }
};

// Makes the QApplication that the widgets need and runs the class. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WindowToolsTest)
#include "WindowToolsTest.moc"
