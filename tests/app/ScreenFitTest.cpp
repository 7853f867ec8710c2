/*
 * Opens the program's windows and checks that they lie with their frames inside the free area of
 * the primary screen and that their bars and controls are not cut off. Each case builds a
 * TFormMain on a settings file, shows it, waits until it is up and opens further windows through
 * actions found by object name. Checks of the position are mostly repeated for a while, since the
 * window system may still move or resize a new window. Two cases keep their settings in a folder
 * of their own; the others share the file in Folder.
 */
#include "CompareWindow.h"
#include "FindBar.h"
#include "MemoryMapView.h"
#include "PictureView.h"
#include "Unitmain.h"
#include "ValuePanel.h"
#include "X19Fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Every window and bar of the program whole on the screen's free area; run on
// 1366 x 768 and on 1600 x 1200 at scale 2 (800 x 600 logical pixels).
class ScreenFitTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Folder;

    // In logical pixels, like frameGeometry, and without the strips that a taskbar or panel
    // reserves.
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The part of the widget that shows in its window, in the window's coordinates.
    static QRect Shown(const QWidget& widget) {
        // Starts with the whole rectangle and cuts it with each parent below the window. A widget
        // 300 wide at x = 250 in a parent 500 wide keeps a width of 250.
        QRect shown(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
        for (const QWidget* parent = widget.parentWidget(); parent != nullptr && !parent->isWindow();
             parent = parent->parentWidget())
            shown &= QRect(parent->mapTo(widget.window(), QPoint(0, 0)), parent->size());
        return shown;
    }
    static bool WhollyShown(const QWidget& widget) {
        // Cutting can only make the rectangle smaller, so equal sizes mean that nothing was cut.
        // Visibility is asked as well because a hidden widget keeps its size.
        return widget.isVisible() && Shown(widget).size() == widget.size();
    }

private slots:
    void mainWindowAndItsFindBarFit() {
        TFormMain form(Folder.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(Available().contains(form.frameGeometry()));
        form.findChild<QAction*>(QStringLiteral("ActionSuchen"))->trigger();
        auto* bar = form.findChild<TFindBar*>(QStringLiteral("FindBar"));
        QVERIFY(bar != nullptr);
        // Retried, as the layout may give the bar its place only in a later event.
        QTRY_VERIFY(WhollyShown(*bar));
        // A bar that shows whole can still cut off buttons inside it, so each is checked by itself
        // and named by its tooltip on failure.
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            QVERIFY2(WhollyShown(*button), qPrintable(button->toolTip()));
    }

    // Ansicht > "Werte am Cursor" on a listed byte: the window keeps its size and place, the panel takes its
    // room from the memo, and every line of the values shows whole (wrapped where the panel is narrow).
    void valuePanelNeverChangesTheWindow() {
        // A profile of its own: the panel and the path it keeps are not the other cases' start.
        const QTemporaryDir own;
        const QString path = own.filePath(QStringLiteral("werte.x19"));
        QVERIFY(
            TX19Fixture::Write(path, TX19Fixture::Section(0x70000, {0x6F, 0x6A, 0x65, 0x6B, 0x61, 0x72})));
        TFormMain form(own.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(Available().contains(form.frameGeometry()));
        form.findChild<QLineEdit*>(QStringLiteral("EditX19"))->setText(path);
        form.findChild<QRadioButton*>(QStringLiteral("RadioButtonUserData"))->setChecked(true);
        form.ButtonStartClick();
        QApplication::processEvents();
        // Size and memo width are taken after the listing and before the panel opens, so any
        // difference comes from the panel.
        const QRect before = form.geometry();
        const int memoWidth = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->width();
        form.findChild<QAction*>(QStringLiteral("ActionWerte"))->trigger();
        form.GoToAddress(0x70000);
        // A resize posts further events, and the wrapped text can change its height again; several
        // rounds let the layout settle before it is measured.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        QCOMPARE(form.geometry(), before);
        QVERIFY(Available().contains(form.frameGeometry()));
        const auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
        // The panel's room must come from the memo, since the window has kept its size.
        QVERIFY(memo->width() < memoWidth);
        QVERIFY(WhollyShown(*memo));
        QWidget* panel = form.ValueView();
        QVERIFY(panel != nullptr && WhollyShown(*panel));
        // The first four bytes 6F 6A 65 6B, read with the lowest first, are 0x6B656A6F =
        // 1801808495.
        QVERIFY2(form.ValueView()->Text().contains(QStringLiteral("1801808495  (Gerät)")),
                 qPrintable(form.ValueView()->Text()));
        const auto* values = panel->findChild<QLabel*>(QStringLiteral("ValuePanelText"));
        QVERIFY(values != nullptr);
        QVERIFY(values->width() <= panel->width());
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // lower label would hide its last lines.
        QVERIFY2(values->height() >= values->heightForWidth(values->width()),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(values->height())
                                .arg(values->heightForWidth(values->width()))));
    }

    void ownWindowsOpenWholeOnTheScreen() {
        TFormMain form(Folder.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>(QStringLiteral("ActionVergleichen"))->trigger();
        form.findChild<QAction*>(QStringLiteral("ActionSpeicherbelegung"))->trigger();
        // The two views have different types, and a braced list needs a common one, hence the
        // casts.
        for (QWidget* window :
             {static_cast<QWidget*>(form.CompareView()), static_cast<QWidget*>(form.MemoryMap())}) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_VERIFY2(Available().contains(window->frameGeometry()), qPrintable(window->objectName()));
            // Fitting on the screen must not be reached by squeezing a window below the size its
            // contents need.
            QVERIFY(window->size().width() >= window->minimumSizeHint().width());
            QVERIFY(window->size().height() >= window->minimumSizeHint().height());
        }
    }

    // A long path of the main window's file: the compare window still opens whole on the screen, the path
    // whole in its tooltip.
    void compareWindowWithALongPathFits() {
        const QTemporaryDir own;
        // 40 times 7 characters make a name of 280 before "a.x19". The file is never created; only
        // its path goes into the input field.
        const QString path = own.filePath(QStringLiteral("Ordner_").repeated(40) + QStringLiteral("a.x19"));
        TFormMain form(own.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QLineEdit*>(QStringLiteral("EditX19"))->setText(path);
        form.findChild<QAction*>(QStringLiteral("ActionVergleichen"))->trigger();
        QWidget* window = form.CompareView();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2(Available().contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
        // The long path must not force the window's minimum width past the screen.
        QVERIFY(window->minimumSizeHint().width() <= Available().width());
        const auto* old = window->findChild<QLabel*>(QStringLiteral("LabelAlt"));
        QVERIFY(old != nullptr);
        QCOMPARE(old->toolTip(), old->text());
        // The end of the path is what tells files apart, so it has to be there in full.
        QVERIFY(old->text().endsWith(QStringLiteral("Ordner_a.x19")));
    }

    // Ansicht > "Als Bild…" on a listed area: whole on the screen, and so are its controls.
    void pictureViewOpensWholeOnTheScreen() {
        const QString path = Folder.filePath(QStringLiteral("bild.x19"));
        QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x50000, {0x80, 0x01})));
        TFormMain form(Folder.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QLineEdit*>(QStringLiteral("EditX19"))->setText(path);
        form.findChild<QRadioButton*>(QStringLiteral("RadioButtonBitmaps1"))->setChecked(true);
        form.ButtonStartClick();
        form.findChild<QAction*>(QStringLiteral("ActionBild"))->trigger();
        QWidget* view = form.PictureWindow();
        // Null would mean that the action opened no window for the listed area.
        QVERIFY(view != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY2(Available().contains(view->frameGeometry()),
                     qPrintable(QStringLiteral("%1 x %2").arg(view->width()).arg(view->height())));
        QVERIFY(view->width() >= view->minimumSizeHint().width());
        QVERIFY(view->height() >= view->minimumSizeHint().height());
        // Only buttons and widgets with an accessible name count as controls. Inner widgets, such
        // as the contents of a scroll area, may be larger than the part that shows.
        for (QWidget* control : view->findChildren<QWidget*>())
            if (!control->accessibleName().isEmpty() || qobject_cast<QAbstractButton*>(control) != nullptr)
                QVERIFY2(WhollyShown(*control), qPrintable(control->objectName()));
    }
};

// The class is declared in this source file, so the moc output has to be included below it for the
// program to link.
QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
