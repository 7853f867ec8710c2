/*
 * Shows the main window on a screen too small for it and checks that the frame fits, while the
 * form inside keeps its full size and is reached by scrolling.
 */
#include "Unitmain.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// Run on a screen of 800 x 600 logical pixels (1600 x 1200 at scale 2), smaller
// than the window with its menu bar.
class FitToScreenTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Folder;

private slots:
    void windowFitsAndTheFormScrolls() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // With 620 or more pixels available the test stops here, since it could otherwise pass
        // without the window having had to shrink.
        QVERIFY2(available.height() < 600 + 20, "the test needs a screen smaller than the window");
        TFormMain form(Folder.filePath(QStringLiteral("Disassembler.INI")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The frame includes the window manager's decoration, which may be placed after the window
        // is exposed, hence the retry.
        QTRY_VERIFY(available.contains(form.frameGeometry()));
        QVERIFY(form.menuBar()->isVisible());
        QCOMPARE(form.menuBar()->mapToGlobal(QPoint(0, 0)).y(), form.geometry().top());

        auto* scroll = qobject_cast<QScrollArea*>(form.centralWidget());
        QVERIFY(scroll != nullptr);
        QWidget* client = scroll->widget();
        QCOMPARE(client->objectName(), QStringLiteral("FormMain"));
        // The form is not squeezed into the smaller window; the scroll area shows a part of it
        // instead.
        QCOMPARE(client->size(), QSize(800, 600)); // the form keeps its size and places
        auto* ende = client->findChild<QPushButton*>(QStringLiteral("ButtonEnde"));
        QCOMPARE(ende->geometry(), QRect(16, 546, 145, 25));
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->ensureWidgetVisible(ende);
        const QRect shown(ende->mapTo(scroll->viewport(), QPoint(0, 0)), ende->size());
        QVERIFY(scroll->viewport()->rect().contains(shown));
    }
};

QTEST_MAIN(FitToScreenTest)
#include "FitToScreenTest.moc"
