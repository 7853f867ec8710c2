/*
 * Uses the main window the way a newcomer would, by keys, clicks and menu actions, and checks what
 * the memo, the status bar and the message boxes then say. The inputs are small files that the X19
 * fixture writes into the temporary folder, so the expected lines, addresses and columns can be
 * worked out by hand. The base fixture supplies the window and Start and collects the boxes in
 * Shown, and Fresh() runs before each test and data row. A test that answers a dialog sets the
 * runner before it triggers the action. Where the window reacts through the event loop, the checks
 * process events or retry before they compare.
 */
#include "AreaCaptions.h"
#include "FindBar.h"
#include "MessageBox.h"
#include "MessagesDialog.h"
#include "StatusBar.h"
#include "TestSystem.h"
#include "Translation.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "WineHost.h"
#include "X19Fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <memory>

// The window as someone who has never used it meets it: the keyboard, what a
// wrong input path and a bad record say, the status bar's notes, saving, the
// menu's keys, and the language of Qt's own dialogs.
class FirstUseTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    // Stops the whole run with the control's name when it is missing, so callers can use the
    // result without a null check. findChild looks at descendants only, never at the form itself,
    // and the type has to fit as well as the name.
    template <class T> static T* Child(QWidget& form, const char* name) {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr)
            qFatal("no control %s", name);
        return child;
    }
    // The tests on focus and keys need an active window: QApplication::focusWidget() is null while
    // no window of the program is active.
    std::unique_ptr<TFormMain> NewForm() { return NewActiveForm(); }
    static QPlainTextEdit& Memo(TFormMain& form) { return *Child<QPlainTextEdit>(form, "Memo"); }
    // currentMessage() is the temporary message alone. The checksum is a label of its own, so an
    // empty result means no note, not an empty bar.
    static QString StatusNote(TFormMain& form) {
        return Child<QStatusBar>(form, "StatusBar1")->currentMessage();
    }
    // Four bytes at 070000 in the area that RadioButtonUserData lists. Repeated calls write the
    // same file again.
    QString GoodFile() {
        const QString path = Folder.filePath(QStringLiteral("gut.x19"));
        TX19Fixture::Write(path, TX19Fixture::Section(0x70000, {1, 2, 3, 4}));
        return path;
    }
    // Line 3 of the file holds a record whose checksum is wrong.
    QString BadRecordFile() {
        // The record is built a second time on its own and looked up in the section's text. Both
        // must agree byte for byte, or the replacement finds nothing and the file stays good;
        // trimmed() takes off the line end so that the checksum comes last.
        QByteArray text = TX19Fixture::Section(0x70000, {1, 2, 3, 4});
        const QByteArray good = TX19Fixture::Record(0, 0, {1, 2, 3, 4}).trimmed();
        // The last two characters are the checksum. It becomes 00, or 01 where 00 would have been
        // right, so it is wrong in either case.
        text.replace(good, good.left(good.size() - 2) + (good.endsWith("00") ? "01" : "00"));
        const QString path = Folder.filePath(QStringLiteral("pruefsumme.x19"));
        TX19Fixture::Write(path, text);
        return path;
    }

private slots:
    // Runs once before the tests; if it fails, QTest skips the rest instead of failing each for
    // want of a folder.
    void initTestCase() { QVERIFY(Folder.isValid()); }
    void init() { Fresh(); }

    // The panels' captions lie under the group boxes at every size: the form looks the same without them.
    void panelCaptionsAreNotSeenAtAnySize_data() {
        // These are sizes of the client area, not of the window with its menu and status bar.
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(800, 600);
        QTest::newRow("wide") << QSize(1880, 600);
        QTest::newRow("tall") << QSize(800, 1150);
        QTest::newRow("both") << QSize(1880, 1150);
    }
    // Takes a picture, removes the captions and takes another: equal pictures prove that no pixel
    // of a caption was showing.
    void panelCaptionsAreNotSeenAtAnySize() {
        QFETCH(QSize, size);
        auto form = NewForm();
        // A child widget that bears the name FormMain, not the top window.
        QWidget* client = Child<QWidget>(*form, "FormMain");
        // Adds what the window has around the client. If it is 50 higher than its client, a client
        // of 800 x 600 needs a window of 800 x 650.
        form->resize(size + (form->size() - client->size()));
        // The layout may follow the resize only with later events, so the size is waited for
        // before the first picture.
        QTRY_COMPARE(client->size(), size);
        const QImage with = client->grab().toImage();
        for (const char* panel : {"Panel1", "Panel2"})
            Child<QLabel>(*form, panel)->setText(QString());
        QCOMPARE(client->grab().toImage(), with);
    }

    // The compare window names areas as the radio buttons do.
    void areaCaptionsAreThoseOfTheRadioButtons() {
        auto form = NewForm();
        QList<QRadioButton*> buttons = form->findChildren<QRadioButton*>();
        // findChildren follows the object tree, not the screen, so the buttons are put in order
        // from top to bottom. y() counts from the parent, which works as long as all the buttons
        // share one.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QCOMPARE(buttons.size(), 21);
        // Rows count from 1 and the list from 0: row 1 is buttons[0], row 21 is buttons[20].
        for (int row = 1; row <= 21; ++row)
            QCOMPARE(TAreaCaptions::Caption(row), buttons[row - 1]->text());
        // A row past the last gives an empty caption.
        QCOMPARE(TAreaCaptions::Caption(22), QString());
    }

    // An editable QPlainTextEdit normally takes Tab as text, which would trap someone who works by
    // keyboard.
    void tabLeavesTheMemo() {
        auto form = NewForm();
        QPlainTextEdit& memo = Memo(*form);
        memo.setPlainText(QStringLiteral("020000: 12 34"));
        memo.setFocus();
        // The memo is the last of the screen's order: on to the file's edit, back to "Ende".
        QTest::keyClick(&memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(*form, "EditX19"));
        memo.setFocus();
        // Shift+Tab reaches a widget as the key Backtab with Shift held, so it is sent that way.
        QTest::keyClick(&memo, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(*form, "ButtonEnde"));
        // Unchanged text shows that neither key left a tab character behind.
        QCOMPARE(memo.toPlainText(), QStringLiteral("020000: 12 34"));
        memo.setFocus();
        // A read-only memo would let Tab pass too, so the test also makes sure that typing still
        // works.
        QTest::keyClicks(&memo, QStringLiteral("x"));
        QVERIFY(!memo.isReadOnly());
        QVERIFY(memo.toPlainText().contains(u'x'));
    }

    // The beginning of the name tells the test what to prepare. Nothing is made for fehlt.x19, so
    // that path does not exist.
    void pathThatCannotBeReadIsRefusedBeforeTheRun_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "fehlt.x19"
                                 << "gibt es nicht";
        QTest::newRow("folder") << "ordner.x19"
                                << "ist ein Ordner";
        QTest::newRow("unreadable") << "gesperrt.x19"
                                    << "darf nicht gelesen werden";
    }
    void pathThatCannotBeReadIsRefusedBeforeTheRun() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = Folder.filePath(name);
        if (name.startsWith(QStringLiteral("ordner")))
            QVERIFY(QDir(Folder.path()).mkpath(name));
        if (name.startsWith(QStringLiteral("gesperrt"))) {
#ifdef _WIN32
            QSKIP(TestSystem::NoPermissionBits);
#else
            // Root can read the file whatever its permission bits say, so there the case cannot be
            // set up.
            if (TestSystem::RunsAsRoot())
                QSKIP(TestSystem::RootIgnoresPermissions);
#endif
            QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x70000, {1})));
            // Leaves the owner the right to write and takes away reading: the file exists but
            // cannot be opened for input.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        auto form = NewForm();
        // Stands for an earlier listing. It must still be there at the end, because the refusal
        // comes before the run touches the memo.
        Memo(*form).setPlainText(QStringLiteral("alt"));
        Start(*form, "RadioButtonUserData", path);
        QCOMPARE(Shown.size(), std::size_t(1));
        QCOMPARE(Shown[0].Caption, QStringLiteral("Disassembler"));
        QVERIFY2(Shown[0].Text.contains(path), qPrintable(Shown[0].Text));
        QVERIFY2(Shown[0].Text.contains(reason), qPrintable(Shown[0].Text));
        QCOMPARE(Memo(*form).toPlainText(), QStringLiteral("alt"));
    }

    // These keep the boxes of the image: the section is looked for and not found.
    void emptyEditAndFileWithoutTheSectionKeepTheirBoxes() {
        const QString other = Folder.filePath(QStringLiteral("anderes.x19"));
        // A readable file with another section, so it passes the check of the path and fails only
        // when <UserSoftware> is looked for.
        QVERIFY(TX19Fixture::Write(other, "<SystemSoftware>\r\n:00000001FE\r\n"));
        for (const QString& path : {QString(), other}) {
            // Both inputs run inside one test function, so init() does not come between them and
            // the boxes of the first have to be cleared here.
            Shown.clear();
            auto form = NewForm();
            Start(*form, "RadioButtonUserData", path);
            // Two boxes in a fixed order, first the missing section, then the exception that ends
            // the run.
            QCOMPARE(Shown.size(), std::size_t(2));
            QVERIFY(
                Shown[0].Text.startsWith(QStringLiteral("THexFileData::Read: <UserSoftware> not found!\n")));
            QCOMPARE(Shown[1].Text, QStringLiteral("Exception E_ErrorStr"));
        }
    }

    // A bad record does not stop the listing: one box appears, the memo is filled, and the note
    // goes on saying that the image is incomplete.
    void badRecordLeavesANoteUntilTheNextStart() {
        auto form = NewForm();
        // Shortens the life of ordinary notes to well below the wait of 200 ms further down, so a
        // note that is still there afterwards has no time limit.
        form->SetNoteTime(20);
        Start(*form, "RadioButtonUserData", BadRecordFile());
        QCOMPARE(Shown.size(), std::size_t(1));
        const QString memo = Memo(*form).toPlainText();
        QVERIFY(memo.startsWith(QStringLiteral("User-Data\n")));
        const QString note = StatusNote(*form);
        QVERIFY2(note.contains(QStringLiteral("unvollständig")), qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("Zeile 3")), qPrintable(note));
        QCOMPARE(Memo(*form).toPlainText(), memo);
        // Longer than any other note stays: this one has no time of its own.
        QTest::qWait(200);
        QCOMPARE(StatusNote(*form), note);
        // A note over it gives way to it when it ends.
        form->NextChange();
        // NextChange puts a note of its own on top. Without this check the next line would also
        // pass if nothing had covered the old note.
        QVERIFY(StatusNote(*form) != note);
        QTRY_COMPARE(StatusNote(*form), note);
        // A Start without trouble removes the note, although no timer ever would.
        Start(*form, "RadioButtonUserData", GoodFile());
        QCOMPARE(StatusNote(*form), QString());
    }

    // A message longer than the room beside the checksum: the checksum gives way while it shows, what still
    // does not fit is cut with "…", and the tooltip holds the whole message and the checksum.
    void longMessageGetsTheRoomAndCanBeReadWhole() {
        auto form = NewForm();
        form->show();
        // Visibility and widths mean something only once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Start(*form, "RadioButtonUserData", GoodFile());
        auto* status = Child<TStatusBar>(*form, "StatusBar1");
        auto* checksum = Child<QLabel>(*form, "ChecksumLabel");
        const QString crc = checksum->text();
        QVERIFY(!crc.isEmpty() && checksum->isVisible());

        // Short enough to fit beside the checksum also in the wider fonts of other systems.
        const QString shortNote = QStringLiteral("OK");
        status->showMessage(shortNote);
        QApplication::processEvents();
        QVERIFY(checksum->isVisible());
        QCOMPARE(status->ShownMessage(), shortNote);

        QString longNote =
            QStringLiteral("Datei verfolgen: der neue Stand ist nicht lesbar, Zeile 30 ist unvollständig:");
        // Thirty more words make the note too long for the bar even after the checksum has made
        // room.
        for (int i = 0; i < 30; ++i)
            longNote += QStringLiteral(" Wort%1").arg(i);
        status->showMessage(longNote);
        // The checksum gives way when the layout is worked out, which takes a turn of the event
        // loop.
        QApplication::processEvents();
        QVERIFY(!checksum->isVisible());
        const QString shown = status->ShownMessage();
        QVERIFY2(shown.endsWith(QChar(u'…')), qPrintable(shown));
        // Without its last character, the "…", the shown text has to be the beginning of the
        // message: the cut is at the end and nothing else is altered.
        QVERIFY(longNote.startsWith(shown.chopped(1)));
        QVERIFY(status->fontMetrics().horizontalAdvance(shown) <= status->width());
        // Sent by hand, because a real tooltip waits for the mouse to rest over the bar.
        QHelpEvent help(QEvent::ToolTip, QPoint(20, 5), status->mapToGlobal(QPoint(20, 5)));
        QApplication::sendEvent(status, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(longNote), qPrintable(QToolTip::text()));
        QVERIFY2(QToolTip::text().contains(crc), qPrintable(QToolTip::text()));
        // The tooltip is shared by the whole program, so it is taken down before the checks go on.
        QToolTip::hideText();

        status->clearMessage();
        QApplication::processEvents();
        QVERIFY(checksum->isVisible());
        QCOMPARE(checksum->text(), crc);
    }

    // Ansicht > "Meldungen…": the last 100 messages of the status bar with the time of each, the newest last,
    // new ones added while it is open.
    void messagesHoldTheLastHundredWithTheirTimes() {
        auto form = NewForm();
        auto* status = Child<QStatusBar>(*form, "StatusBar1");
        // The messages come before the dialog is opened, so they have to be collected without it.
        for (int i = 1; i <= 105; ++i)
            status->showMessage(QStringLiteral("Meldung %1").arg(i));
        Child<QAction>(*form, "ActionMeldungen")->trigger();
        TMessagesDialog* dialog = form->MessagesWindow();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QStringList lines = dialog->Text().split(QChar(u'\n'));
        QCOMPARE(lines.size(), 100);
        // A time, two blanks and the message. The number is captured to check the order.
        const QRegularExpression line(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  Meldung (\\d+)$"));
        for (int i = 0; i < 100; ++i) {
            const QRegularExpressionMatch match = line.match(lines[i]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(match.captured(1).toInt(), i + 6);
        }
        // One more arrives with the dialog open: the count stays at 100, number 6 drops out and 7
        // becomes the first. This message carries a time of its own, and the two blanks before it
        // show that the stamp is still put in front.
        status->showMessage(QStringLiteral("Neu geladen: 12:00:00"));
        lines = dialog->Text().split(QChar(u'\n'));
        QCOMPARE(lines.size(), 100);
        QVERIFY2(lines.back().endsWith(QStringLiteral("  Neu geladen: 12:00:00")), qPrintable(lines.back()));
        QVERIFY(lines.front().endsWith(QStringLiteral("  Meldung 7")));
        dialog->close();
    }

    // Presses the button directly, because the fixture's Start would choose an area first. The
    // forgotten choice gets a note and no box.
    void startWithoutAreaSaysSo() {
        auto form = NewForm();
        Child<QLineEdit>(*form, "EditX19")->setText(GoodFile());
        QTest::mouseClick(Child<QPushButton>(*form, "ButtonStart"), Qt::LeftButton);
        QVERIFY(Shown.empty());
        QVERIFY2(StatusNote(*form).contains(QStringLiteral("Bereich")), qPrintable(StatusNote(*form)));
    }

    void f5StartsFromTheMenu() {
        auto form = NewForm();
        QAction* start = form->findChild<QAction*>(QStringLiteral("ActionStart"));
        QVERIFY(start != nullptr);
        QCOMPARE(start->shortcut(), QKeySequence(Qt::Key_F5));
        // The shortcut of a QAction works only once the action has been added to a widget or menu.
        QVERIFY(!start->associatedObjects().isEmpty());
        Child<QLineEdit>(*form, "EditX19")->setText(GoodFile());
        Child<QRadioButton>(*form, "RadioButtonUserData")->setChecked(true);
        // The key goes to the window and not to the button, as when the user presses F5 with the
        // focus elsewhere.
        QTest::keyClick(form.get(), Qt::Key_F5);
        QVERIFY(Memo(*form).toPlainText().startsWith(QStringLiteral("User-Data\n070000: 01 02 03 04")));
    }

    void menuMnemonicsAreUniquePerMenu() {
        auto form = NewForm();
        // Submenus are found as well. Each menu has its own set of keys, since the same letter in
        // two different menus does no harm.
        for (QMenu* menu : form->menuBar()->findChildren<QMenu*>()) {
            QSet<QChar> keys;
            for (QAction* action : menu->actions()) {
                const qsizetype at = action->text().indexOf(u'&');
                if (action->isSeparator() || at < 0)
                    continue;
                // The letter after the & is the key, and upper and lower case are the same key to
                // the user.
                const QChar key = action->text().at(at + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(menu->objectName() + QStringLiteral(": ") + key));
                keys.insert(key);
            }
        }
    }

    // Three things in a row: the suggested name, the note once the file is written, and the filter
    // that the next window starts with.
    void saveSuggestsANameRemembersTheEncodingAndSaysWhenDone() {
        const QString input = GoodFile();
        QString suggested;
        QString filter;
        {
            // The block closes the first window before the second is made, so the filter has to
            // come from what was stored.
            auto form = NewForm();
            Start(*form, "RadioButtonUserData", input);
            form->SetDialogRunner([&](QDialog& dialog) {
                auto& files = dynamic_cast<QFileDialog&>(dialog);
                // The input's folder and base name plus the area: gut.x19 listed as User-Data
                // becomes gut_UserData.txt.
                suggested = files.selectedFiles().value(0);
                files.selectNameFilter(files.nameFilters().at(1));
                // Accepted without picking a file, so the save goes to the suggested name, and its
                // existence is checked below.
                return int(QDialog::Accepted);
            });
            form->findChild<QAction*>(QStringLiteral("ActionSpeichern"))->trigger();
            QVERIFY(Shown.empty());
            QCOMPARE(suggested, Folder.filePath(QStringLiteral("gut_UserData.txt")));
            QVERIFY(QFile::exists(suggested));
            QVERIFY2(StatusNote(*form).contains(QDir::toNativeSeparators(suggested)),
                     qPrintable(StatusNote(*form)));
        }
        auto again = NewForm();
        again->SetDialogRunner([&](QDialog& dialog) {
            filter = dynamic_cast<QFileDialog&>(dialog).selectedNameFilter();
            // Rejected, because only the preset filter matters here. It must be the one with index
            // 1 from the first window, not the first of the list.
            return int(QDialog::Rejected);
        });
        again->findChild<QAction*>(QStringLiteral("ActionSpeichern"))->trigger();
        QCOMPARE(filter, QStringLiteral("Text Windows-1252 (*.txt)"));
    }

    // The address lies in no listed area, so no radio button may claim it, yet the memo still has
    // to show its line.
    void goToOutsideEveryAreaClearsTheAreaAndMarksTheByte() {
        auto form = NewForm();
        Start(*form, "RadioButtonUserData", GoodFile());
        form->GoToAddress(0x3E0A5);
        for (QRadioButton* button : form->findChildren<QRadioButton*>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        const QTextCursor cursor = Memo(*form).textCursor();
        // The file writes only 070000 to 070003, so the bytes here are unwritten and show as FF.
        // The line starts at 03E0A0 and holds 8 bytes.
        QCOMPARE(cursor.block().text(), QStringLiteral("03E0A0: FF FF FF FF FF FF FF FF"));
        QCOMPARE(cursor.selectedText(), QStringLiteral("FF"));
        // All eight cells read FF, so only the column proves which one is marked. The address,
        // colon and blank take 8 characters and each byte takes 3, so byte 5 starts at 8 + 15 =
        // 23.
        QCOMPARE(cursor.selectionStart() - cursor.block().position(), 8 + 3 * 5);
    }

    // Typed key by key, a hex query marks only bytes: never its digits in an address ("03FF00"), also
    // while its last byte is not whole yet; the bytes that follow are found across the cells.
    void hexQueryMarksBytesOnlyWhileTyping() {
        const QString path = Folder.filePath(QStringLiteral("system.x19"));
        // The address 03FF00 itself contains FF from column 2 on, the very match that a hex query
        // must not make.
        TX19Fixture::Write(path, TX19Fixture::Section(0x3FF00, {0x5A, 0xA5, 0x01, 0x00, 0xFF, 0xFF}));
        auto form = NewForm();
        Start(*form, "RadioButtonSystemfunktionen", path);
        form->findChild<QAction*>(QStringLiteral("ActionSuchen"))->trigger();
        auto* bar = form->findChild<TFindBar*>(QStringLiteral("FindBar"));
        const int cells = 8; // "03FF00: " and then the cells
        // The field goes through "F", "FF", "FF ", "FF F" and "FF FF", and the marks are checked
        // after each step but the first.
        for (const QChar key : QStringLiteral("FF FF")) {
            QTest::keyClicks(&bar->Field(), QString(key));
            const QString typed = bar->Field().text();
            if (typed == QStringLiteral("F"))
                continue; // one digit is text
            QList<QTextEdit::ExtraSelection> marked = Memo(*form).extraSelections();
            QVERIFY2(!marked.isEmpty(), qPrintable(typed));
            // The current match is the memo's selection and not one of the extra marks, so it is
            // added to have the same checks.
            marked.append({Memo(*form).textCursor(), {}});
            for (const QTextEdit::ExtraSelection& mark : marked) {
                const QTextCursor& cursor = mark.cursor;
                const QString line = cursor.block().text();
                // A start below column 8 would lie in the address.
                QVERIFY2(cursor.selectionStart() - cursor.block().position() >= cells,
                         qPrintable(typed + QStringLiteral(": ") + line));
                QVERIFY2(cursor.selectedText().startsWith(QStringLiteral("FF")), qPrintable(typed));
            }
        }
        const QTextCursor first = Memo(*form).textCursor();
        QCOMPARE(first.block().text().left(7), QStringLiteral("03FF00:"));
        // The bytes are 5A A5 01 00 FF FF, so the first pair begins at byte 4, column 8 + 12 = 20.
        QCOMPARE(first.selectionStart() - first.block().position(), cells + 3 * 4);
        QCOMPARE(first.selectedText(), QStringLiteral("FF FF"));
    }

    // A query that no longer finds anything leaves no old match marked.
    void notFoundClearsTheOldMatch() {
        const QString path = Folder.filePath(QStringLiteral("system.x19"));
        TX19Fixture::Write(path, TX19Fixture::Section(0x3FF00, {0x5A, 0xA5, 0x01, 0x00}));
        auto form = NewForm();
        Start(*form, "RadioButtonSystemfunktionen", path);
        form->findChild<QAction*>(QStringLiteral("ActionSuchen"))->trigger();
        auto* bar = form->findChild<TFindBar*>(QStringLiteral("FindBar"));
        const struct {
            // Each query finds something until its last character is typed, the first one as bytes
            // and the second as text.
            QString Query;
        } cases[] = {{QStringLiteral("5A A5 77")}, {QStringLiteral("Systemfunktionenx")}};
        for (const auto& c : cases) {
            bar->Field().clear();
            // "5A A5 7" still has to find 5A A5 although the next byte is 01, because a half-typed
            // byte is not held against the match. With 77 whole, nothing fits any more.
            const QString found = c.Query.left(c.Query.size() - 1);
            QTest::keyClicks(&bar->Field(), found);
            QVERIFY2(Memo(*form).textCursor().hasSelection(), qPrintable(found));
            // Where the old match began. The cursor must stay there when the selection goes, so
            // the view does not jump.
            const int at = Memo(*form).textCursor().selectionStart();
            QTest::keyClicks(&bar->Field(), c.Query.right(1));
            QCOMPARE(bar->Status(), QStringLiteral("nicht gefunden"));
            QVERIFY2(!Memo(*form).textCursor().hasSelection(), qPrintable(c.Query));
            QCOMPARE(Memo(*form).textCursor().position(), at);
            QVERIFY(Memo(*form).extraSelections().isEmpty());
        }
    }

    void findFieldKeepsItsWidthWithTheNote() {
        auto form = NewForm();
        // Two matches, so the second FindNext below has to run past the end and bring up the
        // longer note.
        Memo(*form).setPlainText(QStringLiteral("KD\nKD"));
        form->findChild<QAction*>(QStringLiteral("ActionSuchen"))->trigger();
        auto* bar = form->findChild<TFindBar*>(QStringLiteral("FindBar"));
        QTest::keyClicks(&bar->Field(), QStringLiteral("KD"));
        QApplication::processEvents();
        // Measured while the field already holds its query, so only the note can account for a
        // change.
        const int width = bar->Field().width();
        QVERIFY(width >= 100);
        bar->FindNext();
        bar->FindNext();
        QVERIFY(bar->Status().contains(QStringLiteral("Ende erreicht")));
        QApplication::processEvents();
        QCOMPARE(bar->Field().width(), width);
        // Only the check of the label's edge is skipped here; the width of the field has been
        // compared by now.
        if (TWineHost::Present())
            QSKIP(TWineHost::WiderUiFont);
        auto* label = Child<QLabel>(*form, "FindStatus");
        QVERIFY(label->geometry().right() <= bar->rect().right());
    }

    // The notes within the listing are text of the program, so their words and the grouping of
    // numbers have to be German too.
    void listingOptionNotesAreGerman() {
        const QString path = Folder.filePath(QStringLiteral("adressen.x19"));
        QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x20A00, {6, 0, 1, 9})));
        auto form = NewForm();
        // Set before Start, so the listing is built with both options on.
        form->SetViewOption(&TListingOptions::Squeeze, true);
        form->SetViewOption(&TListingOptions::Gaps, true);
        Start(*form, "RadioButtonAdressTabelle", path);
        const QStringList lines = Memo(*form).toPlainText().split(u'\n');
        QCOMPARE(lines.value(3), QStringLiteral("020A04 Adresse-0001: 0xFFFF (ungeschrieben)"));
        // The run is squeezed after its first line, 020A04. From there to 0221FC are 0x17F8 = 6136
        // bytes, and at 2 bytes an entry that makes 3068 more lines, written with the German dot.
        QCOMPARE(lines.value(4), QStringLiteral("* 3.068 weitere gleiche Zeilen bis 0221FC"));
        // MemoLines() has to agree with the text on the screen, the line that stands for the
        // squeezed ones included.
        QCOMPARE(form->MemoLines(), lines);
    }

    void qtsOwnDialogsSpeakGerman() {
        // Loaded into the application object that all the tests share; this slot is the last to
        // run. The button box comes after it, because its buttons get their texts when they are
        // made.
        QVERIFY(TTranslation::LoadGerman(*QCoreApplication::instance()));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
        // Asks only that the text differs from the English source, so the test does not depend on
        // the exact wording of Qt's translation.
        QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:"));
    }
};

// Supplies main() with a QApplication, which the widgets of these tests need.
QTEST_MAIN(FirstUseTest)
#include "FirstUseTest.moc"
