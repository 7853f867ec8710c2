#include "NameIconProvider.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "X19Fixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// No file dialog of the program opens a file to show it: in /proc, where a reader of kmsg waits for ever,
// every dialog lists the folder while the window goes on answering.
class FileDialogTest : public QObject, protected TWindowFixture {
    Q_OBJECT

    // Ends the test process when the event loop stands still too long, instead of hanging.
    class TWatchdog {
    public:
        TWatchdog()
            : Thread([this] {
                  while (!Done) {
                      std::this_thread::sleep_for(std::chrono::milliseconds(100));
                      if (++Silent > 100) {
                          std::fputs("FAIL: the window stopped answering for 10 s\n", stderr);
                          std::_Exit(1);
                      }
                  }
              }) {}
        ~TWatchdog() {
            Done = true;
            Thread.join();
        }
        void Answered() { Silent = 0; }

    private:
        std::atomic<bool> Done{false};
        std::atomic<int> Silent{0};
        std::thread Thread;
    };

    // Shows the dialog on /proc, types the folder into its name as a user does and lets it list.
    static void ShowOnProc(QFileDialog& dialog, TWatchdog& watchdog) {
        QVERIFY(dynamic_cast<const TNameIconProvider*>(dialog.iconProvider()) != nullptr);
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        dialog.setDirectory(QStringLiteral("/proc"));
        dialog.show();
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        QTest::keyClicks(name, QStringLiteral("/proc/"));
        // The listing is given 1.5 s and 30 turns of the event loop (a loaded machine turns it slowly);
        // a loop that stands still ends the test through the watchdog.
        QElapsedTimer listed;
        listed.start();
        for (int turns = 0; turns < 30 || listed.elapsed() < 1500; ++turns) {
            QTest::qWait(50);
            watchdog.Answered();
        }
        // What the listing's type column asks of each file: by its name.
        QCOMPARE(dialog.iconProvider()->type(QFileInfo(QStringLiteral("/proc/kmsg"))),
                 QStringLiteral("Datei"));
        dialog.hide();
    }

private slots:
    void initTestCase() { QVERIFY(Folder.isValid()); }

    void everyDialogListsProcWhileTheWindowAnswers_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("fileDialogs");
        QTest::newRow("open") << QStringLiteral("ActionOeffnen") << 1;
        QTest::newRow("save") << QStringLiteral("ActionSpeichern") << 1;
        QTest::newRow("export") << QStringLiteral("ActionExportieren") << 1;
        QTest::newRow("pdf") << QStringLiteral("ActionPdfDrucken") << 1;
    }
    void everyDialogListsProcWhileTheWindowAnswers() {
        QFETCH(QString, action);
        QFETCH(int, fileDialogs);
        if (!QFileInfo(QStringLiteral("/proc/kmsg")).exists())
            QSKIP("no /proc/kmsg here");
        const QString path = Folder.filePath(QStringLiteral("dialog.x19"));
        QVERIFY(TX19Fixture::Write(path, TX19Fixture::Section(0x70000, std::vector<std::uint8_t>(64, 0x12))));
        auto form = NewActiveForm();
        Start(*form, "RadioButtonUserData", path);
        TWatchdog watchdog;
        int shown = 0;
        form->SetDialogRunner([&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                ++shown;
                ShowOnProc(*files, watchdog);
                return int(QDialog::Rejected);
            }
            dialog.accept(); // the export's ranges, as they are
            return dialog.result();
        });
        form->findChild<QAction*>(action)->trigger();
        QCOMPARE(shown, fileDialogs);
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
