#include "CompareWindow.h"
#include "FindBar.h"
#include "MemoryMapView.h"
#include "PictureView.h"
#include "Unitmain.h"
#include "X19Fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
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

    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The part of the widget that shows in its window, in the window's coordinates.
    static QRect Shown(const QWidget& widget) {
        QRect shown(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
        for (const QWidget* parent = widget.parentWidget(); parent != nullptr && !parent->isWindow();
             parent = parent->parentWidget())
            shown &= QRect(parent->mapTo(widget.window(), QPoint(0, 0)), parent->size());
        return shown;
    }
    static bool WhollyShown(const QWidget& widget) {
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
            QVERIFY(window->size().width() >= window->minimumSizeHint().width());
            QVERIFY(window->size().height() >= window->minimumSizeHint().height());
        }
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
        QVERIFY(view != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY2(Available().contains(view->frameGeometry()),
                     qPrintable(QStringLiteral("%1 x %2").arg(view->width()).arg(view->height())));
        QVERIFY(view->width() >= view->minimumSizeHint().width());
        QVERIFY(view->height() >= view->minimumSizeHint().height());
        for (QWidget* control : view->findChildren<QWidget*>())
            if (!control->accessibleName().isEmpty() || qobject_cast<QAbstractButton*>(control) != nullptr)
                QVERIFY2(WhollyShown(*control), qPrintable(control->objectName()));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
