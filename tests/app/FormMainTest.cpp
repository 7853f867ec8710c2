/*
 * Tests the main window from outside through Qt Test: a test builds a form, acts on child widgets
 * looked up by object name, and compares texts, geometry, focus order or files with fixed values.
 * A slot ending in _data supplies rows to the slot of the same name, which runs once per row.
 * Message boxes are mostly read back from Shown, and dialogs go to a runner that the test installs
 * on the form, so neither waits for a user. Checks made inside such callbacks are gathered in
 * Failures and judged once control is back in the test slot.
 */
#include "MessageBox.h"
#include "PdfTarget.h"
#include "ProjectVersion.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "WineHost.h"
#include "X19Fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// For use inside lambdas: QVERIFY leaves by a bare return, which would not compile in a runner
// returning int and would leave only the lambda elsewhere. The condition's source text goes along
// as the failure's description.
#define EXPECT(condition) Expect((condition), #condition)

// QObject has to stay the first base class, because moc requires it of a class with Q_OBJECT.
class FormMainTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    // Looks through all descendants for a widget with this name and this type, so a control of the
    // wrong type counts as missing too.
    template <class T> T* Child(TFormMain& form, const char* name) {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        // qFatal ends the whole test program, so callers may dereference the result without a
        // check. A renamed control therefore stops the run with its name instead of failing one
        // test.
        if (child == nullptr)
            qFatal("no control %s", name);
        return child;
    }
    QString Memo(TFormMain& form) { return Child<QPlainTextEdit>(form, "Memo")->toPlainText(); }

private slots:
    // Qt Test calls this once before the other slots. If the temporary folder could not be made,
    // the remaining tests are not run, as many of them write their files there.
    void initTestCase() { QVERIFY(Folder.isValid()); }

    // Return in the file's edit or on an area button starts, as F5 does.
    void returnStarts_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("file edit") << QStringLiteral("EditX19");
        QTest::newRow("area button") << QStringLiteral("RadioButtonUserData");
    }
    void returnStarts() {
        QFETCH(QString, control);
        const QString path = Folder.filePath(QStringLiteral("return.x19"));
        // Sixteen bytes 0x42 at address 0x70000 make the listing contain "070000: 42", the text
        // looked for before and after the key press.
        QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x70000, std::vector<std::uint8_t>(16, 0x42))));
        auto form = NewActiveForm();
        Child<QLineEdit>(*form, "EditX19")->setText(path);
        Child<QRadioButton>(*form, "RadioButtonUserData")->setChecked(true);
        auto* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        // The key goes to the widget that has the focus in real use, so the test waits until the
        // focus has arrived. That needs an active window, hence NewActiveForm rather than NewForm.
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        // Shows that setting the path, checking the button and moving the focus list nothing by
        // themselves, so that the text found afterwards must come from Return.
        QVERIFY(!Memo(*form).contains(QStringLiteral("070000: 42")));
        QTest::keyClick(widget, Qt::Key_Return);
        QVERIFY2(Memo(*form).contains(QStringLiteral("070000: 42")), qPrintable(Memo(*form).left(200)));
    }
    // Qt Test calls this before each test function and before each data row. Without the clearing,
    // a failed EXPECT of one test would also fail the later ones that check Failures.
    void init() {
        Fresh();
        Failures.clear();
    }

    void captionShowsTheFileVersion() {
        auto form = NewForm();
        // The version macro must expand to a string literal: it is joined with its neighbours at
        // compile time, inside QStringLiteral.
        QCOMPARE(form->windowTitle(), QStringLiteral("KD358vano Disassembler (" DISASSEMBLER_VERSION ")"));
    }

    // Rectangles are relative to the parent named in the same row, not to the window. ButtonX19 at
    // x 736 thus lies 736 pixels into GroupBoxX19. FormMain is the area below the menu bar, so the
    // rows with that parent leave the bar's height out.
    void controlsHaveTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("GroupBoxX19") << "GroupBoxX19"
                                     << "FormMain" << QRect(5, 6, 791, 45) << "Compiler Output File";
        QTest::newRow("EditX19") << "EditX19"
                                 << "GroupBoxX19" << QRect(8, 14, 728, 21) << "";
        QTest::newRow("ButtonX19") << "ButtonX19"
                                   << "GroupBoxX19" << QRect(736, 14, 25, 22) << "...";
        QTest::newRow("GroupBoxDrucker") << "GroupBoxDrucker"
                                         << "FormMain" << QRect(8, 65, 161, 89) << "Drucker";
        QTest::newRow("ButtonDruckerSetup") << "ButtonDruckerSetup"
                                            << "GroupBoxDrucker" << QRect(8, 24, 145, 25) << "Setup";
        QTest::newRow("ButtonDrucken") << "ButtonDrucken"
                                       << "GroupBoxDrucker" << QRect(8, 56, 145, 25) << "Drucken";
        QTest::newRow("GroupBoxAuswahl") << "GroupBoxAuswahl"
                                         << "FormMain" << QRect(8, 155, 161, 386) << "Auswahl";
        QTest::newRow("CheckBoxDump") << "CheckBoxDump"
                                      << "GroupBoxAuswahl" << QRect(10, 335, 97, 17) << "Dump anzeigen";
        QTest::newRow("ButtonStart") << "ButtonStart"
                                     << "GroupBoxAuswahl" << QRect(8, 355, 145, 25) << "Start";
        QTest::newRow("ButtonEnde") << "ButtonEnde"
                                    << "FormMain" << QRect(16, 546, 145, 25) << "Ende";
        QTest::newRow("Panel2") << "Panel2"
                                << "FormMain" << QRect(0, 0, 800, 56) << "Panel2";
        QTest::newRow("Panel1") << "Panel1"
                                << "FormMain" << QRect(0, 56, 176, 525) << "Panel1";
        QTest::newRow("Memo") << "Memo"
                              << "FormMain" << QRect(176, 56, 624, 525) << "";
        QTest::newRow("StatusBar1") << "StatusBar1"
                                    << "FormMain" << QRect(0, 581, 800, 19) << "";
    }
    void controlsHaveTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        auto form = NewForm();
        form->show();
        // Sizes are compared only once the window is on the screen, when the layout has had its
        // chance to place the controls.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // The parent is checked first because geometry() is relative to it: the right numbers
        // under another parent would be another place on the screen.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), rect);
        // A property that a widget lacks reads as an empty string. Buttons and labels thus give
        // their text, group boxes their title, and the memo and the status bar nothing, which
        // suits the empty captions in their rows.
        QString text = control->property("text").toString() + control->property("title").toString();
        QCOMPARE(text, caption);
    }

    void memoTakesTheRoomWhenTheWindowGrows() {
        auto form = NewForm();
        form->show();
        // The menu bar's height depends on style and font, so it is read from the form and added
        // to the form's own height instead of being a fixed number.
        const int bar = form->menuBar()->height();
        form->resize(1000, 700 + bar);
        // The memo gets what the panels leave. Of 1000 by 700, the left panel takes 176 in width,
        // giving 824, and the top panel's 56 and the status bar's 19 leave 625 in height. The
        // retrying comparison allows for a resize that takes effect late.
        QTRY_COMPARE(Child<QPlainTextEdit>(*form, "Memo")->geometry(), QRect(176, 56, 824, 625));
        QCOMPARE(Child<QStatusBar>(*form, "StatusBar1")->geometry(), QRect(0, 681, 1000, 19));
        // The group of area buttons must keep its size, so that all the additional room goes to
        // the memo.
        QCOMPARE(Child<QGroupBox>(*form, "GroupBoxAuswahl")->geometry(), QRect(8, 155, 161, 386));
        QCOMPARE(form->minimumSizeHint(), QSize(800, 600 + bar));
    }

    // The file's edit and its group box stretch with the window, the "..." button at their end; at the form's
    // specified size they have their specified places.
    void fileEditStretchesWithTheWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QRect>("edit");
        QTest::addColumn<QRect>("button");
        // The expected values follow from the width: the box is 9 narrower, the edit 72 narrower,
        // and the button starts 64 before the right end. For 1000 this gives 991, 928 and 936. A
        // new row has to keep these differences.
        QTest::newRow("specified") << 800 << QRect(5, 6, 791, 45) << QRect(8, 14, 728, 21)
                                   << QRect(736, 14, 25, 22);
        QTest::newRow("1000") << 1000 << QRect(5, 6, 991, 45) << QRect(8, 14, 928, 21)
                              << QRect(936, 14, 25, 22);
        QTest::newRow("1240") << 1240 << QRect(5, 6, 1231, 45) << QRect(8, 14, 1168, 21)
                              << QRect(1176, 14, 25, 22);
    }
    void fileEditStretchesWithTheWindow() {
        QFETCH(int, width);
        QFETCH(QRect, box);
        QFETCH(QRect, edit);
        QFETCH(QRect, button);
        auto form = NewForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The height changes as well, which shows that box, edit and button stretch sideways only.
        form->resize(width, form->height() + 100);
        // The wait is for the inner form to reach the new width. The three comparisons after it do
        // not retry, so they rely on this one.
        QTRY_COMPARE(Child<QWidget>(*form, "FormMain")->width(), width);
        QCOMPARE(Child<QGroupBox>(*form, "GroupBoxX19")->geometry(), box);
        QCOMPARE(Child<QLineEdit>(*form, "EditX19")->geometry(), edit);
        QCOMPARE(Child<QPushButton>(*form, "ButtonX19")->geometry(), button);
        // Back at the specified width the edit must have its specified place again, so stretching
        // may not leave a remainder behind.
        form->resize(800, form->height());
        QTRY_COMPARE(Child<QLineEdit>(*form, "EditX19")->geometry(), QRect(8, 14, 728, 21));
    }

    void menuBarLiesAboveTheForm() {
        auto form = NewForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const int bar = form->menuBar()->height();
        QVERIFY(bar > 0);
        QCOMPARE(form->menuBar()->geometry(), QRect(0, 0, form->width(), bar));
        // The inner form keeps its full 800 by 600 and starts right under the bar, so the window
        // is taller by exactly the bar's height.
        QCOMPARE(Child<QWidget>(*form, "FormMain")->geometry(), QRect(0, bar, 800, 600));
        QCOMPARE(form->size(), QSize(800, 600 + bar));
        QStringList titles;
        // Hidden menus are left out: the comparison is about the titles a user can see, in their
        // order.
        for (QAction* action : form->menuBar()->actions())
            if (action->isVisible())
                titles << action->text();
        QCOMPARE(titles, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                      QStringLiteral("&Ansicht"), QStringLiteral("&Hilfe")}));
    }

    void menuEntriesDoWhatTheButtonsDo_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("outcome");
        // The outcome column is the beginning of the string that the run lambda puts together:
        // class names of dialogs, then texts of message boxes, each followed by a semicolon, and
        // last "open" or "closed". A cancelled file dialog gives "QFileDialog;open".
        QTest::addColumn<bool>("printer"); // a printer installed
        QTest::newRow("open") << QStringLiteral("ActionOeffnen") << QKeySequence(QStringLiteral("Ctrl+O"))
                              << QStringLiteral("ButtonX19") << "QFileDialog;open" << true;
        QTest::newRow("print") << QStringLiteral("ActionDrucken") << QKeySequence(QStringLiteral("Ctrl+P"))
                               << QStringLiteral("ButtonDrucken") << "Kein Drucker verfügbar." << true;
        // An empty key sequence stands for an entry without a shortcut. It is still compared with
        // the action's own, and the key press is then left out.
        QTest::newRow("printer setup") << "ActionDruckerSetup" << QKeySequence() << "ButtonDruckerSetup"
                                       << "QPrintDialog;open" << true;
        // Without a printer both say so and offer a PDF file.
        QTest::newRow("print, no printer")
            << QStringLiteral("ActionDrucken") << QKeySequence(QStringLiteral("Ctrl+P"))
            << QStringLiteral("ButtonDrucken") << "QMessageBox;open" << false;
        QTest::newRow("printer setup, no printer")
            << "ActionDruckerSetup" << QKeySequence() << "ButtonDruckerSetup"
            << "QMessageBox;open" << false;
        QTest::newRow("quit") << QStringLiteral("ActionBeenden") << QKeySequence(QStringLiteral("Ctrl+Q"))
                              << QStringLiteral("ButtonEnde") << "closed" << true;
    }
    void menuEntriesDoWhatTheButtonsDo() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, button);
        QFETCH(QString, outcome);
        QFETCH(bool, printer);
        TPdfTarget::Assume(printer);
        // The guard takes the assumption back even when a failing check returns early. Otherwise
        // later tests would go on with this row's printer.
        const auto unassume = qScopeGuard([] { TPdfTarget::Assume(std::nullopt); });
        // What a button or an entry did: the dialog it ran, a box it showed, or the window closing.
        const auto run = [&](const std::function<void(TFormMain&)>& press) {
            // Every press gets its own window, because "quit" closes it and a closed window could
            // not serve for the next way of pressing.
            auto form = NewForm();
            form->show();
            form->activateWindow();
            // Shortcuts need an active window. If it does not become active, the word leads the
            // result, so the comparison with the outcome fails and its message tells the reason.
            QString seen =
                QTest::qWaitForWindowActive(form.get()) ? QStringLiteral("") : QStringLiteral("inactive;");
            // Takes the place of showing the dialog: it notes the class and answers as if the user
            // had cancelled, so nothing is opened or printed.
            form->SetDialogRunner([&](QDialog& dialog) {
                seen += QString::fromLatin1(dialog.metaObject()->className()) + QStringLiteral(";");
                return int(QDialog::Rejected);
            });
            // Cleared right before the press, so that only boxes caused by the press itself are
            // counted.
            Shown.clear();
            press(*form);
            for (const auto& box : Shown)
                seen += box.Text + QStringLiteral(";");
            seen += form->isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
            return seen;
        };
        const auto form = NewForm();
        const QAction* entry = form->findChild<QAction*>(action);
        // Checked once here, since the lambdas below use the entry by its name without a null
        // check.
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->shortcut(), keys);
        const QString byButton = run([&](TFormMain& form) {
            QTest::mouseClick(Child<QPushButton>(form, qPrintable(button)), Qt::LeftButton);
        });
        const QString byMenu = run([&](TFormMain& form) { form.findChild<QAction*>(action)->trigger(); });
        // Only the beginning is fixed by the table, as the text of a box may go on. The entry and
        // the keys must then match the button's result in full, which also covers whatever
        // follows.
        QVERIFY2(byButton.startsWith(outcome), qPrintable(byButton));
        QCOMPARE(byMenu, byButton);
        if (!keys.isEmpty()) {
            const QString byKeys = run([&](TFormMain& form) { QTest::keySequence(&form, keys); });
            QCOMPARE(byKeys, byButton);
        }
    }

    // Opened through its file type: the path in the edit, and what to do next in the status bar.
    void openedWithAFileSaysWhatToDoNext() {
        auto form = NewForm();
        form->OpenedWith("/daten/anlage.x19");
        QCOMPARE(Child<QLineEdit>(*form, "EditX19")->text(), QStringLiteral("/daten/anlage.x19"));
        QCOMPARE(Child<QStatusBar>(*form, "StatusBar1")->currentMessage(),
                 QString::fromUtf8("Bereich wählen und „Start“ drücken"));
    }

    // A path pasted with its quotes (the Explorer's "Als Pfad kopieren") opens as the path inside them.
    void quotedPathIsThePathInside() {
        auto form = NewForm();
        QLineEdit* edit = Child<QLineEdit>(*form, "EditX19");
        // Setting the text already takes the quotes off, so the edit itself holds the plain path
        // and no reader of it has to deal with quotes.
        edit->setText(QStringLiteral("\"C:\\Anlagen\\Wärme Anlage.x19\""));
        QCOMPARE(edit->text(), QStringLiteral("C:\\Anlagen\\Wärme Anlage.x19"));
        // This text also begins and ends with a quote, but they do not belong to one pair. Cutting
        // off just the outer two would leave a\" \"b, so it must stay unchanged.
        edit->setText(QStringLiteral("\"a\" \"b\""));
        QCOMPARE(edit->text(), QStringLiteral("\"a\" \"b\""));
    }

    void aboutBoxNamesTheVersion() {
        auto form = NewForm();
        QString text;
        form->SetDialogRunner([&](QDialog& dialog) {
            // The text is copied out, because the dialog need not live on after the runner
            // returns. The cast to a reference throws if the dialog is of another class, instead
            // of giving a null pointer.
            text = dynamic_cast<QMessageBox&>(dialog).text();
            return int(QDialog::Accepted);
        });
        // The text is examined right afterwards, so the test counts on the entry running its
        // dialog before trigger() returns.
        form->findChild<QAction*>(QStringLiteral("ActionUeber"))->trigger();
        QVERIFY(text.contains(QStringLiteral("Version " DISASSEMBLER_VERSION)));
        QVERIFY(text.contains(QStringLiteral("KD358vano Disassembler")));
        // The parts of others and where their licences are.
        QVERIFY2(text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) +
                               QStringLiteral(" (LGPL-3)")),
                 qPrintable(text));
#ifdef _WIN32
        // Only the head of the loop differs by platform. The check after the #endif is the body of
        // whichever head is compiled, so no statement may come between them.
        for (const char* part :
             {"zlib", "PCRE2", "libpng", "FreeType", "HarfBuzz", "Boost.CRC", "LICENSE.txt", "„Lizenzen“"})
#else
        for (const char* part :
             {"zlib", "Boost.CRC", "nlohmann/json", "dtl", "/usr/share/doc/disassembler/copyright"})
#endif
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    }

    // The panels' captions lie under the group boxes: the form looks the same without them.
    void panelCaptionsAreNotSeen() {
        auto form = NewForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QWidget* client = Child<QWidget>(*form, "FormMain");
        // The picture is taken with the captions still set. If any part of them showed beside or
        // between the group boxes, the second picture would differ, as images are compared by
        // their pixels.
        const QImage with = client->grab().toImage();
        for (const char* panel : {"Panel1", "Panel2"})
            Child<QLabel>(*form, panel)->setText(QString());
        QCOMPARE(client->grab().toImage(), with);
    }

    void areaButtonsFollowTheAreaTable() {
        const QStringList expected = {
            QStringLiteral("RadioButtonGeraeteParameter"), QStringLiteral("RadioButtonAdressTabelle"),
            QStringLiteral("RadioButtonObjektTabelle"),    QStringLiteral("RadioButtonVerbindungsTabellen"),
            QStringLiteral("RadioButtonZeilenParameter"),  QStringLiteral("RadioButtonSeitenParameter"),
            QStringLiteral("RadioButtonTastenParameter"),  QStringLiteral("RadioButtonGrenzwertParameter"),
            QStringLiteral("RadioButtonAlarmParameter"),   QStringLiteral("RadioButtonZeitglieder"),
            QStringLiteral("RadioButtonVerknuepfungen"),   QStringLiteral("RadioButtonMultiplexer"),
            QStringLiteral("RadioButtonTexteFormat"),      QStringLiteral("RadioButtonTexteAllg"),
            QStringLiteral("RadioButtonTexte41"),          QStringLiteral("RadioButtonCharTab"),
            QStringLiteral("RadioButtonTexte5"),           QStringLiteral("RadioButtonBitmaps1"),
            QStringLiteral("RadioButtonBitmaps2"),         QStringLiteral("RadioButtonSystemfunktionen"),
            QStringLiteral("RadioButtonUserData")};
        auto form = NewForm();
        QList<QRadioButton*> buttons =
            Child<QGroupBox>(*form, "GroupBoxAuswahl")->findChildren<QRadioButton*>();
        // findChildren returns the buttons in the order of the object tree, which need not be that
        // of the screen. Sorting by their height in the group gives the order from top to bottom.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QStringList names;
        for (QRadioButton* button : buttons) {
            names << button->objectName();
            // No area is chosen at first, so a Start without a choice is a real case;
            // noAreaSelectedEmptiesTheMemoSilently covers it.
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
            // RadioButtonTexte5 keeps its place in the list but is the one button that is
            // disabled.
            QCOMPARE(button->isEnabled(), button->objectName() != QStringLiteral("RadioButtonTexte5"));
        }
        QCOMPARE(names, expected);
        QVERIFY(!Child<QCheckBox>(*form, "CheckBoxDump")->isChecked());
        form->show();
        // A disabled button must not take a click, so the area cannot be chosen with the mouse
        // either.
        QTest::mouseClick(Child<QRadioButton>(*form, "RadioButtonTexte5"), Qt::LeftButton);
        QVERIFY(!Child<QRadioButton>(*form, "RadioButtonTexte5")->isChecked());
    }

    void noCaptionIsCut() {
        if (TWineHost::Present())
            QSKIP(TWineHost::WiderUiFont);
        auto form = NewForm();
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            // Buttons that belong to another top-level window, such as a dialog owned by the form,
            // are not part of this layout.
            if (button->window() != form.get())
                continue;
            // The size hint of a push button includes the style's generous margins, so its text is
            // measured instead, with 8 pixels added. The "..." button of width 25 thus has 17 for
            // its dots. Radio buttons and check boxes use the hint, which includes their
            // indicator.
            const int needed = qobject_cast<QPushButton*>(button) != nullptr
                                   ? button->fontMetrics().horizontalAdvance(button->text()) + 8
                                   : button->sizeHint().width();
            QVERIFY2(needed <= button->width(), qPrintable(button->objectName()));
        }
    }

    // The screen's order: the file, the printer's buttons, the areas from the top, Dump, Start, Ende, memo.
    void tabOrderFollowsTheScreen() {
        auto form = NewForm();
        const QStringList expected = {QStringLiteral("EditX19"),
                                      QStringLiteral("ButtonX19"),
                                      QStringLiteral("ButtonDruckerSetup"),
                                      QStringLiteral("ButtonDrucken"),
                                      QStringLiteral("RadioButtonGeraeteParameter"),
                                      QStringLiteral("RadioButtonAdressTabelle"),
                                      QStringLiteral("RadioButtonObjektTabelle"),
                                      QStringLiteral("RadioButtonVerbindungsTabellen"),
                                      QStringLiteral("RadioButtonZeilenParameter"),
                                      QStringLiteral("RadioButtonSeitenParameter"),
                                      QStringLiteral("RadioButtonTastenParameter"),
                                      QStringLiteral("RadioButtonGrenzwertParameter"),
                                      QStringLiteral("RadioButtonAlarmParameter"),
                                      QStringLiteral("RadioButtonZeitglieder"),
                                      QStringLiteral("RadioButtonVerknuepfungen"),
                                      QStringLiteral("RadioButtonMultiplexer"),
                                      QStringLiteral("RadioButtonTexteFormat"),
                                      QStringLiteral("RadioButtonTexteAllg"),
                                      QStringLiteral("RadioButtonTexte41"),
                                      QStringLiteral("RadioButtonCharTab"),
                                      QStringLiteral("RadioButtonTexte5"),
                                      QStringLiteral("RadioButtonBitmaps1"),
                                      QStringLiteral("RadioButtonBitmaps2"),
                                      QStringLiteral("RadioButtonSystemfunktionen"),
                                      QStringLiteral("RadioButtonUserData"),
                                      QStringLiteral("CheckBoxDump"),
                                      QStringLiteral("ButtonStart"),
                                      QStringLiteral("ButtonEnde"),
                                      QStringLiteral("Memo")};
        QStringList chain;
        QWidget* widget = Child<QLineEdit>(*form, "EditX19");
        // The focus chain is a ring through all widgets of the window, so the walk ends when it is
        // back at the edit. The test comes last in the loop, as it would otherwise stop before the
        // first step.
        do {
            // Labels, panels and other widgets that Tab does not reach are in the ring too and are
            // passed over. The policy is asked and not whether the widget is enabled, which is why
            // the disabled RadioButtonTexte5 is in the expected list.
            if (widget->focusPolicy() & Qt::TabFocus)
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != Child<QLineEdit>(*form, "EditX19"));
        QCOMPARE(chain, expected);
    }

    void startListsTheSelectedArea() {
        const QString path = Folder.filePath(QStringLiteral("geraet.x19"));
        // Only two bytes are written. The rest of the row of eight must be listed as FF, the value
        // of addresses the file does not cover.
        QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x20000, {0x12, 0x34})));
        auto form = NewForm();
        Start(*form, "RadioButtonGeraeteParameter", path);
        const QStringList lines = Memo(*form).split(u'\n');
        QVERIFY(Shown.empty());
        // Makes sure that the two lines read next exist, since at() may not be called beyond the
        // end.
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.at(0), QStringLiteral("Geraete-Parameter"));
        QCOMPARE(lines.at(1), QStringLiteral("020000: 12 34 FF FF FF FF FF FF"));
    }

    void dumpFlagIsReadAtStart() {
        const QString path = Folder.filePath(QStringLiteral("adressen.x19"));
        QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x20A00, {1, 2, 3, 4})));
        auto form = NewForm();
        Start(*form, "RadioButtonAdressTabelle", path);
        // The listing without the dump is kept for two comparisons: it must not change when the
        // box is ticked, and the one with the dump must be longer.
        const QString plain = Memo(*form);
        QVERIFY(!plain.contains(QStringLiteral("020A00: 01 02 03 04")));
        Child<QCheckBox>(*form, "CheckBoxDump")->setChecked(true);
        // Ticking the box alone changes nothing on the screen. The flag counts from the next
        // Start.
        QCOMPARE(Memo(*form), plain);
        QTest::mouseClick(Child<QPushButton>(*form, "ButtonStart"), Qt::LeftButton);
        QVERIFY(Memo(*form).contains(QStringLiteral("020A00: 01 02 03 04 FF FF FF FF")));
        QVERIFY(Memo(*form).size() > plain.size());
    }

    void emptyPathShowsTheNotFoundReportAndTheGenericBox() {
        auto form = NewForm();
        // Old text is put in first, so that the empty memo at the end shows that it was cleared
        // and not just never filled.
        Child<QPlainTextEdit>(*form, "Memo")->setPlainText(QStringLiteral("alt"));
        Start(*form, "RadioButtonObjektTabelle", QStringLiteral(""));
        // The number comes first because the entries are then read by index; a failing comparison
        // leaves the test before that.
        QCOMPARE(Shown.size(), std::size_t(2));
        QCOMPARE(Shown[0].Caption, QStringLiteral("THexFileData::Read()-Error"));
        QVERIFY(Shown[0].Text.startsWith(QStringLiteral("THexFileData::Read: <UserSoftware> not found!\n")));
        QVERIFY(Shown[0].Foreground);
        // One failure gives two boxes in a fixed order: first the detailed report of the reader,
        // marked for the foreground, then the general one with the exception's name, which is not.
        QCOMPARE(Shown[1].Caption, QStringLiteral("Disassembler"));
        QCOMPARE(Shown[1].Text, QStringLiteral("Exception E_ErrorStr"));
        QVERIFY(!Shown[1].Foreground);
        QCOMPARE(Memo(*form), QString());
    }

    void readOutsideTheWindowKeepsTheLinesListedBefore() {
        // A user text without a terminator up to the end of the image window.
        std::vector<std::uint8_t> bytes(0x40000, 'B');
        // The first text is "A" with its terminator at 0x40001. The second starts at 0x40002 and
        // runs through 0x7FFFF, the last byte written, without a zero, so looking for its end
        // leaves the window.
        bytes[0] = 'A';
        bytes[1] = 0;
        const QString path = Folder.filePath(QStringLiteral("endlos.x19"));
        QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x40000, bytes)));
        auto form = NewForm();
        Child<QCheckBox>(*form, "CheckBoxDump")->setChecked(true);
        Start(*form, "RadioButtonTexte41", path);
        QCOMPARE(Shown.size(), std::size_t(2));
        QCOMPARE(Shown[0].Caption, QStringLiteral("THexFileData::GetPointer()-Error"));
        QVERIFY(Shown[0].Text.startsWith(QStringLiteral("* dwAddr > dwAddrEnd *")));
        QCOMPARE(Shown[1].Text, QStringLiteral("Exception E_ErrorStr"));
        const QString memo = Memo(*form);
        // The dump row 41 00 42 42 was listed before the failing read and must stay in the memo,
        // as must the first text. The second text must not appear even in part.
        QVERIFY(memo.contains(QStringLiteral("040000: 41 00 42 42 42 42 42 42\n")));
        QVERIFY(memo.endsWith(QStringLiteral("\n040000: A")));
        QVERIFY(!memo.contains(QStringLiteral("040002: B")));
    }

    void noAreaSelectedEmptiesTheMemoSilently() {
        auto form = NewForm();
        Child<QPlainTextEdit>(*form, "Memo")->setPlainText(QStringLiteral("alt"));
        // The path names a file that does not exist. As no box appears, the missing choice of an
        // area settles the matter before the file could cause a report.
        Child<QLineEdit>(*form, "EditX19")->setText(Folder.filePath(QStringLiteral("fehlt.x19")));
        QTest::mouseClick(Child<QPushButton>(*form, "ButtonStart"), Qt::LeftButton);
        QVERIFY(Shown.empty());
        QCOMPARE(Memo(*form), QString());
    }

    void profileKeepsThePathWhenTheWindowCloses() {
        QVERIFY(!QFile::exists(ProfilePath()));
        auto form = NewForm();
        QCOMPARE(Child<QLineEdit>(*form, "EditX19")->text(), QString());
        // Building a form may read the profile but must not create it; it is written when the
        // window closes.
        QVERIFY(!QFile::exists(ProfilePath()));
        Child<QLineEdit>(*form, "EditX19")->setText(QString::fromUtf8("/daten/Gerät.x19"));
        form->show();
        QTest::mouseClick(Child<QPushButton>(*form, "ButtonEnde"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        // The first form is gone before the file is read and a second form is built, so the path
        // can only have come back through the profile.
        form.reset();
        QFile file(ProfilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("[Mem]"));
        // The umlaut is stored as the single byte E4, not as the two bytes of UTF-8. The escape
        // ends at the t because that is no hex digit; a letter from a to f in its place would be
        // taken into the number.
        QVERIFY(text.contains("EditX19=/daten/Ger\xE4t.x19"));
        auto again = NewForm();
        QCOMPARE(Child<QLineEdit>(*again, "EditX19")->text(), QString::fromUtf8("/daten/Gerät.x19"));
    }

    // A profile that cannot be written (here its folder is a file) is told as the window closes.
    void profileThatCannotBeWrittenIsToldWhenTheWindowCloses() {
        const QString blocked = Folder.filePath(QStringLiteral("kein-ordner"));
        QFile block(blocked);
        // Opening for writing creates the empty file. A path below it can then be neither created
        // nor opened.
        QVERIFY(block.open(QIODevice::WriteOnly));
        block.close();
        // Built directly instead of through NewForm, since this form needs a profile path of its
        // own.
        auto form =
            std::make_unique<TFormMain>((blocked + QStringLiteral("/Disassembler.INI")).toStdString());
        Child<QLineEdit>(*form, "EditX19")->setText(QStringLiteral("/daten/a.x19"));
        form->show();
        QTest::mouseClick(Child<QPushButton>(*form, "ButtonEnde"), Qt::LeftButton);
        QCOMPARE(Shown.size(), std::size_t(1));
        QVERIFY2(
            Shown[0].Text.contains(QStringLiteral("kein-ordner/Disassembler.INI\" kann nicht geschrieben")),
            qPrintable(Shown[0].Text));
        // Destroying the form after it was closed must not report the same failure again, so the
        // count stays at one.
        form.reset();
        QCOMPARE(Shown.size(), std::size_t(1));
    }

    void dialogStartsAtThePathOfTheEdit() {
        QVERIFY(QDir(Folder.path()).mkpath(QStringLiteral("sub")));
        const QString folder = Folder.filePath(QStringLiteral("sub"));
        auto form = NewForm();
        // The file itself does not exist but its folder does. The dialog has to start in the
        // folder and still offer the name.
        Child<QLineEdit>(*form, "EditX19")->setText(folder + QStringLiteral("/fehlt.x19"));
        bool asked = false;
        form->SetDialogRunner([&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            // Without this flag the test would pass even if no dialog ever came, as none of the
            // EXPECT lines would have run.
            asked = true;
            EXPECT(files.windowTitle() == QString::fromUtf8("Compiler Output auswählen"));
            EXPECT(files.directory().absolutePath() == folder);
            EXPECT(files.selectedFiles() == QStringList{folder + QStringLiteral("/fehlt.x19")});
            EXPECT(files.nameFilters() ==
                   (QStringList{QStringLiteral("X19-Datei (*.x19)"), QStringLiteral("alle Dateien (*)")}));
            EXPECT(files.selectedNameFilter() == QStringLiteral("X19-Datei (*.x19)"));
            EXPECT(files.defaultSuffix() == QStringLiteral("x19"));
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(Child<QPushButton>(*form, "ButtonX19"), Qt::LeftButton);
        QVERIFY(asked);
        QVERIFY(Failures.isEmpty());
        // A cancelled dialog leaves the path as it was.
        QCOMPARE(Child<QLineEdit>(*form, "EditX19")->text(), folder + QStringLiteral("/fehlt.x19"));

        form->SetDialogRunner([&](QDialog& dialog) {
            // Chosen without an ending: the dialog adds its default suffix, so "neu" arrives as
            // "neu.x19". The edit shows it with the platform's own separators, hence the
            // conversion in the comparison.
            dynamic_cast<QFileDialog&>(dialog).selectFile(QStringLiteral("neu"));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(Child<QPushButton>(*form, "ButtonX19"), Qt::LeftButton);
        QCOMPARE(Child<QLineEdit>(*form, "EditX19")->text(),
                 QDir::toNativeSeparators(folder + QStringLiteral("/neu.x19")));
    }

    void droppedFileFillsTheEdit_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << "";
        QTest::newRow("memo") << "Memo";
        QTest::newRow("edit") << "EditX19";
    }
    void droppedFileFillsTheEdit() {
        QFETCH(QString, target);
        auto form = NewForm();
        QWidget* widget = form.get();
        // Drops on a scrolling text widget arrive at its viewport, so the events are sent there
        // and not to the memo itself.
        if (target == QStringLiteral("Memo"))
            widget = Child<QPlainTextEdit>(*form, "Memo")->viewport();
        else if (!target.isEmpty())
            widget = Child<QLineEdit>(*form, "EditX19");
        // Both events keep only a pointer to this data, so it has to outlive them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/daten/abgelegt.x19"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        // A real drop follows only after the entering drag was accepted, so this is checked before
        // the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        QCOMPARE(Child<QLineEdit>(*form, "EditX19")->text(), QStringLiteral("/daten/abgelegt.x19"));
        // The memo would by default insert dropped text itself. It has to stay empty, with the
        // path going to the edit.
        QCOMPARE(Memo(*form), QString());
    }

    void realBoxIsModalCriticalWithOneButton() {
        QString seen;
        {
            // For this block ShowError opens a real box instead of adding to Shown, which is what
            // lets the timer below find a modal widget.
            const TMessageBox::TScope realBoxes(nullptr);
            auto form = NewForm();
            form->show();
            // Has to be set up before ShowError, which does not return until the box is closed.
            // The timer fires inside the box's own event loop, and without the accept() at its end
            // the test would wait there forever.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr)
                    return;
                seen = box->windowTitle() + QStringLiteral("|") + box->text();
                EXPECT(box->icon() == QMessageBox::Critical);
                EXPECT(box->standardButtons() == QMessageBox::Ok);
                EXPECT(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                EXPECT(box->isModal());
                box->accept();
            });
            TMessageBox::ShowError(form.get(), {QStringLiteral("THexFileData::Read()-Error"),
                                                QStringLiteral("Zeile 1\nZeile 2"), true});
        }
        // If the timer found no message box, the string is still empty and fails here. The empty
        // Failures list alone would not reveal that.
        QCOMPARE(seen, QStringLiteral("THexFileData::Read()-Error|Zeile 1\nZeile 2"));
        QVERIFY(Failures.isEmpty());
    }

private:
    QStringList Failures;
    // Notes a failure and lets the callback go on, so a dialog is still answered and further
    // conditions are checked. A test that uses EXPECT has to verify afterwards that Failures is
    // empty, or the failure goes unnoticed.
    void Expect(bool condition, const char* text) {
        if (!condition)
            Failures << QString::fromLatin1(text);
    }
};

// Provides main(), which creates the application object and runs the slots. As the class is
// defined in a source file and not in a header, moc's output has to be included after it, or the
// class would lack its meta-object.
QTEST_MAIN(FormMainTest)
#include "FormMainTest.moc"
