/*
 * Opens the main window with its find bar, the compare window and the memory map, and checks that
 * each lies inside the primary screen's available area. Windows are measured by their frames, the
 * bar and its buttons by how much of them their parents leave visible. Positions are polled,
 * because they settle only as events are processed.
 */
#include "CompareWindow.h"
#include "FindBar.h"
#include "MemoryMapView.h"
#include "Unitmain.h"

#include <QAction>
#include <QGuiApplication>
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

    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The part of the widget that shows in its window, in the window's coordinates.
    static QRect Shown(const QWidget& widget) {
        // Starts as the whole widget and shrinks with each parent below the window: a button 40
        // wide at x = 780 in a parent 800 wide keeps 20.
        QRect shown(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
        for (const QWidget* parent = widget.parentWidget(); parent != nullptr && !parent->isWindow();
             parent = parent->parentWidget())
            shown &= QRect(parent->mapTo(widget.window(), QPoint(0, 0)), parent->size());
        return shown;
    }
    static bool WhollyShown(const QWidget& widget) {
        // Cutting can only shrink the rectangle, so an equal size means that nothing was cut off.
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
        QTRY_VERIFY(WhollyShown(*bar));
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            QVERIFY2(WhollyShown(*button), qPrintable(button->toolTip()));
    }

    void ownWindowsOpenWholeOnTheScreen() {
        TFormMain form(Folder.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>(QStringLiteral("ActionVergleichen"))->trigger();
        form.findChild<QAction*>(QStringLiteral("ActionSpeicherbelegung"))->trigger();
        for (QWidget* window :
             {static_cast<QWidget*>(form.CompareView()), static_cast<QWidget*>(form.MemoryMap())}) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_VERIFY2(Available().contains(window->frameGeometry()), qPrintable(window->objectName()));
            // Fitting the screen is not enough: a window squeezed below its minimum hint would fit
            // too, but with its contents cut.
            QVERIFY(window->size().width() >= window->minimumSizeHint().width());
            QVERIFY(window->size().height() >= window->minimumSizeHint().height());
        }
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
