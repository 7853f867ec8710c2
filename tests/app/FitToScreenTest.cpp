#include "FindBar.h"
#include "Unitmain.h"
#include "ValuePanel.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

// Run on a screen of 800 x 600 logical pixels (1600 x 1200 at scale 2), smaller
// than the window with its menu bar: the window fits, the file's row, the memo
// with its scroll bars, the find bar and the status bar show whole, and what
// scrolls is the left column.
class FitToScreenTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Folder;

    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The widget on the screen, cut to what of it shows through its parents.
    static QRect OnScreen(const QWidget& widget) {
        QRect shown(widget.mapToGlobal(QPoint(0, 0)), widget.size());
        for (const QWidget* parent = widget.parentWidget(); parent != nullptr;
             parent = parent->parentWidget())
            shown &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        return shown;
    }
    static bool WhollyOnScreen(const QWidget& widget) {
        return widget.isVisible() && OnScreen(widget).size() == widget.size() &&
               Available().contains(OnScreen(widget));
    }
    // The part of a column control that its mask lets show, on the screen.
    static QRect Unmasked(const QWidget& widget) {
        const QRect own = widget.mask().isEmpty() ? widget.rect() : widget.mask().boundingRect();
        return own.translated(widget.mapToGlobal(QPoint(0, 0)));
    }

private slots:
    void windowFitsAndTheLeftColumnScrolls() {
        QVERIFY2(Available().height() < 600 + 20, "the test needs a screen smaller than the window");
        TFormMain form(Folder.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(Available().contains(form.frameGeometry()));
        QVERIFY(form.menuBar()->isVisible());
        QCOMPARE(form.menuBar()->mapToGlobal(QPoint(0, 0)).y(), form.geometry().top());

        QWidget* client = form.centralWidget();
        QCOMPARE(client->objectName(), QStringLiteral("FormMain"));
        form.findChild<QAction*>(QStringLiteral("ActionSuchen"))->trigger();
        form.findChild<QAction*>(QStringLiteral("ActionWerte"))->trigger();
        QApplication::processEvents();
        QCOMPARE(form.size(), form.minimumSize().expandedTo(form.minimumSizeHint()).boundedTo(form.size()));
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
        auto* bar = form.findChild<TFindBar*>(QStringLiteral("FindBar"));
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 form.findChild<QStatusBar*>(QStringLiteral("StatusBar1")), memo, memo->verticalScrollBar(),
                 memo->horizontalScrollBar(), bar, form.findChild<QWidget*>(QStringLiteral("GroupBoxX19")),
                 form.findChild<QWidget*>(QStringLiteral("ButtonX19")), form.ValueView()})
            QVERIFY2(WhollyOnScreen(*widget), qPrintable(widget->objectName()));
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            QVERIFY2(WhollyOnScreen(*button), qPrintable(button->toolTip()));

        // The column's controls keep their parent and, scrolled to the top, their places.
        auto* column = form.findChild<QScrollBar*>(QStringLiteral("LeftColumnScrollBar"));
        QVERIFY(column != nullptr && WhollyOnScreen(*column));
        QVERIFY(column->maximum() > 0);
        auto* ende = client->findChild<QPushButton*>(QStringLiteral("ButtonEnde"));
        QCOMPARE(ende->parentWidget(), client);
        QCOMPARE(ende->geometry(), QRect(16, 546, 145, 25));
        QVERIFY(Unmasked(*ende).size() != ende->size());
        column->setValue(column->maximum());
        QVERIFY(Available().contains(Unmasked(*ende)));
        QCOMPARE(Unmasked(*ende).size(), ende->size());
        auto* drucker = client->findChild<QGroupBox*>(QStringLiteral("GroupBoxDrucker"));
        const QRect panel(form.findChild<QWidget*>(QStringLiteral("Panel1"))->mapToGlobal(QPoint(0, 0)),
                          form.findChild<QWidget*>(QStringLiteral("Panel1"))->size());
        QVERIFY(panel.contains(Unmasked(*drucker)));

        // The wheel over the column scrolls it; a control that takes the focus scrolls into view.
        const QPoint over = drucker->rect().center();
        QWheelEvent up(over, drucker->mapToGlobal(over), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(drucker, &up);
        QVERIFY(column->value() < column->maximum());
        column->setValue(0);
        const auto shownWhole = [&panel](const QWidget& widget) {
            return panel.contains(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()));
        };
        QVERIFY(!shownWhole(*ende));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ende->setFocus();
        QTRY_VERIFY(shownWhole(*ende));
        QVERIFY(column->value() > 0);
    }
};

QTEST_MAIN(FitToScreenTest)
#include "FitToScreenTest.moc"
