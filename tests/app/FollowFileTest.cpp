#include "AtomicFile.h"
#include "FileFollower.h"
#include "FindBar.h"
#include "InputPath.h"
#include "LoadChanges.h"
#include "MemoFill.h"
#include "TestSystem.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "X19Fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// Ansicht > "Datei verfolgen": the listing follows the file as a compiler rewrites it.
class FollowFileTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    QString Path() const { return Folder.filePath(QStringLiteral("gefolgt.x19")); }
    // The user data begins with the build's number; the rest of the area is written too.
    static QByteArray Build(std::uint8_t number) {
        std::vector<std::uint8_t> bytes(0x1230, 0x5A);
        bytes[0] = number;
        return TX19Fixture::Section(0x70000, bytes);
    }
    static QString FirstLine(std::uint8_t number) {
        return QStringLiteral("070000: ") +
               QString::number(number, 16).toUpper().rightJustified(2, QChar(u'0')) + QStringLiteral(" 5A");
    }
    static QString Memo(TFormMain& form) { return Child<QPlainTextEdit>(form, "Memo").toPlainText(); }
    static QString Status(TFormMain& form) { return Child<QStatusBar>(form, "StatusBar1").currentMessage(); }
    std::unique_ptr<TFormMain> FollowingForm() {
        auto form = NewForm();
        form->FormCreate();
        Start(*form, "RadioButtonUserData", Path());
        Child<QAction>(*form, "ActionVerfolgen").trigger();
        return form;
    }
    // Writes through a temporary file renamed over the old one, as many compilers do.
    void ReplaceByRename(const QByteArray& contents) {
        QVERIFY(TAtomicFile::Replace(TInputPath::Bytes(Path()),
                                     std::string_view(contents.constData(), contents.size())));
    }
    // The listing shows no state but the old and the whole new one while the file is rewritten in chunks;
    // the follower has looked at the half-written file meanwhile, so a listing that never followed does
    // not pass.
    void RewriteInChunks(const QByteArray& contents, const QString& before, const QString& after,
                         bool truncate) {
        auto* follower = Form->findChild<TFileFollower*>();
        QVERIFY(follower != nullptr);
        const QSignalSpy looked(follower, &TFileFollower::Settled);
        TWindowFixture::RewriteInChunks(Path(), contents, truncate, [&] {
            QVERIFY(Boxes.Shown.empty());
            const QString shown = Memo(*Form);
            QVERIFY2(shown.contains(before) || shown.contains(after), qPrintable(shown.left(200)));
        });
        QVERIFY(!looked.isEmpty());
    }

    // Another process rewrites the file in place and stops for a while at a line end inside the section.
    void WriteWithAPause(QProcess& writer, const QByteArray& contents, int seconds) {
        qsizetype cut = contents.indexOf("<UserSoftware>\r\n");
        for (int line = 0; line < 4; ++line)
            cut = contents.indexOf("\r\n", cut) + 2;
        const QString first = Folder.filePath(QStringLiteral("anfang.part"));
        const QString rest = Folder.filePath(QStringLiteral("rest.part"));
        QVERIFY(TX19Fixture::Write(first, contents.left(cut)));
        QVERIFY(TX19Fixture::Write(rest, contents.mid(cut)));
        writer.start(QStringLiteral("sh"),
                     {QStringLiteral("-c"),
                      QStringLiteral("cat \"$1\" > \"$3\"; sleep $4; cat \"$2\" >> \"$3\""),
                      QStringLiteral("sh"), first, rest, Path(), QString::number(seconds)});
        QVERIFY(writer.waitForStarted());
    }
    // The changes marked are those of build 2 against build 1: its first byte alone.
    void ChangedOnlyTheFirstByte() {
        QTRY_VERIFY_WITH_TIMEOUT(!Form->ComparingLoads() && Form->LoadChanges().Known(), 10000);
        TCompareOptions options;
        options.Listing = Form->ViewOptions();
        const QByteArray before = Build(1);
        const QByteArray after = Build(2);
        const TLoadChanges direct =
            TLoadChanges::Compare(before.toStdString(), after.toStdString(), "1", "2", options);
        QCOMPARE(Form->LoadChanges().ImageBytes(), std::size_t(1));
        QCOMPARE(Form->LoadChanges().ImageLines(), direct.ImageLines());
    }

    std::unique_ptr<TFormMain> Form;

private slots:
    void initTestCase() { QVERIFY(Folder.isValid()); }
    void init() {
        Fresh();
        QVERIFY(TX19Fixture::Write(Path(), Build(1)));
        Form = FollowingForm();
        QVERIFY(Memo(*Form).contains(FirstLine(1)));
        QVERIFY(Form->FollowingFile());
    }
    void cleanup() {
        if (Form)
            Form->FormDestroy();
        Form.reset();
    }

    void followsEveryWayACompilerRewrites() {
        ReplaceByRename(Build(2));
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(2)), 10000);
        QVERIFY(QFile::remove(Path()));
        QVERIFY(TX19Fixture::Write(Path(), Build(3)));
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(3)), 10000);
        RewriteInChunks(Build(4), FirstLine(3), FirstLine(4), true);
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(4)), 10000);
        RewriteInChunks(Build(5), FirstLine(4), FirstLine(5), false);
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(5)), 10000);
        // Renamed over again: the watch follows the new file.
        ReplaceByRename(Build(6));
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(6)), 10000);
        QVERIFY(Boxes.Shown.empty());
    }

    void aHundredRewritesEndOnTheLast() {
        for (int i = 0; i < 100; ++i)
            ReplaceByRename(Build(std::uint8_t(0x10 + i)));
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(0x10 + 99)), 10000);
        QVERIFY(Boxes.Shown.empty());
    }

    // A broken build leaves the last good listing and says why in the status bar, in German with the file's
    // line and what is wrong there, not with the program's classes and source lines; the mended one is
    // listed.
    void aBrokenBuildKeepsTheLastGoodListing_data() {
        QTest::addColumn<QByteArray>("broken");
        QTest::addColumn<QString>("said");
        const QByteArray good = Build(7);
        const qsizetype record = good.indexOf("\r\n:", good.indexOf("\r\n:") + 1) + 2;
        const qsizetype end = good.indexOf("\r\n", record);
        const QString line = QString::number(good.left(record).count("\r\n") + 1);
        const QByteArray shown = good.mid(record, end - record);
        QByteArray sum = good;
        sum[end - 1] = sum[end - 1] == '0' ? '1' : '0';
        QTest::newRow("checksum") << sum
                                  << QStringLiteral("Zeile %1 hat eine falsche Prüfsumme: %2")
                                         .arg(line, QString::fromLatin1(sum.mid(record, end - record)));
        QByteArray cut = good;
        cut.remove(end - 2, 2);
        QTest::newRow("cut") << cut
                             << QString::fromUtf8("Zeile %1 ist unvollständig: %2")
                                    .arg(line, QString::fromLatin1(shown.left(shown.size() - 2)));
        QByteArray type = good;
        type[record + 8] = '7';
        QTest::newRow("unknown type") << type
                                      << QStringLiteral("Zeile %1 hat einen unbekannten Satztyp: %2")
                                             .arg(line, QString::fromLatin1(type.mid(record, end - record)));
        QTest::newRow("no section") << QByteArray("<Header>\r\n")
                                    << QStringLiteral("der Abschnitt <UserSoftware> fehlt");
    }
    void aBrokenBuildKeepsTheLastGoodListing() {
        QFETCH(QByteArray, broken);
        QFETCH(QString, said);
        ReplaceByRename(broken);
        QTRY_VERIFY2_WITH_TIMEOUT(Status(*Form).contains(said), qPrintable(Status(*Form)), 10000);
        QVERIFY2(!Status(*Form).contains(QStringLiteral("THexFileData")), qPrintable(Status(*Form)));
        QVERIFY(Memo(*Form).contains(FirstLine(1)));
        QVERIFY(Boxes.Shown.empty());
        ReplaceByRename(Build(8));
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(8)), 10000);
    }

    // A reload of a long listing, whose memo fills in pieces, shows the old listing until the whole new one
    // is in, never none or a part of one: the memo sampled at every turn of the event loop.
    void aReloadKeepsTheOldListingUntilTheNewOneIsIn() {
        Form.reset();
        const auto bitmaps = [](std::uint8_t number) {
            return TX19Fixture::Section(0x50000, std::vector<std::uint8_t>(0x10000, number));
        };
        QVERIFY(TX19Fixture::Write(Path(), bitmaps(1)));
        Form = NewForm();
        Form->FormCreate();
        Start(*Form, "RadioButtonBitmaps1", Path());
        Form->SetFollowFile(true); // the profile of the form before has it on already
        QVERIFY(Form->FollowingFile());
        const QString old = Memo(*Form);
        QVERIFY(old.count(QChar(u'\n')) > 2 * TMemoFill::PieceLines);
        QStringList samples;
        int filling = 0;
        QTimer sampler;
        sampler.setInterval(0);
        connect(&sampler, &QTimer::timeout, this, [&] {
            // Each text other than the old one, once while it stays.
            const QString sample = Memo(*Form);
            if (sample != old && (samples.isEmpty() || sample != samples.last()))
                samples << sample;
            filling += Form->FillingMemo() ? 1 : 0;
        });
        sampler.start();
        ReplaceByRename(bitmaps(2));
        QTRY_VERIFY2_WITH_TIMEOUT(Memo(*Form).startsWith(QStringLiteral("Bitmaps 1. Bereich\n050000: 02")),
                                  qPrintable(Memo(*Form).left(60) + Status(*Form)), 10000);
        QTRY_VERIFY(!Form->FillingMemo());
        sampler.stop();
        const QString reloaded = Memo(*Form);
        QVERIFY2(filling > 0, "the memo never filled in pieces");
        for (const QString& sample : samples)
            QVERIFY2(
                sample == old || sample == reloaded,
                qPrintable(
                    QStringLiteral("%1 lines: %2").arg(sample.count(QChar(u'\n'))).arg(sample.left(80))));
    }

    // A section without its end is still being written: the last good listing stays, and the change marks
    // of the whole new build are against it.
    void aFileStoppedAtALineEndIsWaitedFor() {
#ifdef _WIN32
        QSKIP(TestSystem::NoShell);
#endif
        QProcess writer;
        WriteWithAPause(writer, Build(2), 2);
        QTRY_VERIFY_WITH_TIMEOUT(Status(*Form).contains(QStringLiteral("wird noch geschrieben…")), 5000);
        QVERIFY(Memo(*Form).contains(FirstLine(1)));
        QVERIFY(writer.state() == QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(writer.state() == QProcess::NotRunning, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(2)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Status(*Form).contains(QStringLiteral("Neu geladen")), 10000);
        ChangedOnlyTheFirstByte();
        QVERIFY(Boxes.Shown.empty());
    }

    // One that stays so is listed as it is with a lasting note, and is never what a later load is compared
    // with.
    void aFileThatStaysWithoutAnEndIsListedWithANote() {
#ifdef _WIN32
        QSKIP(TestSystem::NoShell);
#endif
        Form->SetNoteTime(300);
        QProcess writer;
        WriteWithAPause(writer, Build(2), (TFileFollower::UnendedMs + 3000) / 1000);
        QTRY_VERIFY_WITH_TIMEOUT(Status(*Form).contains(QStringLiteral("unvollständig: kein Endesatz")),
                                 TFileFollower::UnendedMs + 2500);
        QVERIFY(writer.state() == QProcess::Running);
        const QString half = Memo(*Form);
        QVERIFY(half.contains(FirstLine(2)));
        QVERIFY(!half.contains(FirstLine(1)));
        QVERIFY(!Form->LoadChanges().Any());
        QTest::qWait(600);
        QVERIFY(Status(*Form).contains(QStringLiteral("unvollständig: kein Endesatz")));
        QTRY_VERIFY_WITH_TIMEOUT(writer.state() == QProcess::NotRunning, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form) != half && Status(*Form).contains(QStringLiteral("Neu geladen")),
                                 10000);
        QVERIFY(!Status(*Form).contains(QStringLiteral("Endesatz")));
        ChangedOnlyTheFirstByte();
    }

    // A file replaced by a folder is named as Start names it.
    void aFolderInItsPlaceIsSaidAsStartSaysIt() {
        QVERIFY(QFile::remove(Path()));
        QVERIFY(QDir().mkdir(Path()));
        QTRY_VERIFY2_WITH_TIMEOUT(Status(*Form).contains(QStringLiteral("ist ein Ordner, keine Datei.")),
                                  qPrintable(Status(*Form)), 10000);
        QVERIFY(Memo(*Form).contains(FirstLine(1)));
        QVERIFY(QDir().rmdir(Path()));
    }

    void aRemovedFileIsNamedOnceAndTheListingStays() {
        QVERIFY(QFile::remove(Path()));
        QTRY_VERIFY_WITH_TIMEOUT(Status(*Form).contains(QStringLiteral("nicht mehr da")), 10000);
        QVERIFY(Memo(*Form).contains(FirstLine(1)));
        QVERIFY(Boxes.Shown.empty());
    }

    // The same address stays at the top of the memo and the find bar keeps its text.
    void keepsTheScrollPositionAndTheFindText() {
        auto& memo = Child<QPlainTextEdit>(*Form, "Memo");
        Form->resize(900, 700);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        Form->FindBar().Open();
        Form->FindBar().Field().setText(QStringLiteral("5A 5A"));
        memo.verticalScrollBar()->setValue(200);
        const QString top = memo.cursorForPosition(QPoint(0, 0)).block().text().left(6);
        QVERIFY(top != QStringLiteral("070000"));
        ReplaceByRename(Build(9));
        QTRY_VERIFY_WITH_TIMEOUT(Memo(*Form).contains(FirstLine(9)), 10000);
        QCOMPARE(memo.cursorForPosition(QPoint(0, 0)).block().text().left(6), top);
        QCOMPARE(Form->FindBar().Field().text(), QStringLiteral("5A 5A"));
    }

    // A listing longer than a piece is shown again whole, on the same top address far beyond the first
    // piece, with the same text a Start gives.
    void aLongListingComesBackWholeOnItsAddress() {
        const auto bitmaps = [](std::uint8_t number) {
            std::vector<std::uint8_t> bytes(0x10000, 0xA5);
            bytes[0xF000] = number;
            return TX19Fixture::Section(0x50000, bytes);
        };
        QVERIFY(TX19Fixture::Write(Path(), bitmaps(1)));
        Start(*Form, "RadioButtonBitmaps1", Path());
        auto& memo = Child<QPlainTextEdit>(*Form, "Memo");
        QVERIFY(memo.document()->blockCount() > TMemoFill::PieceLines * 2);
        Form->resize(900, 700);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        memo.verticalScrollBar()->setValue(TMemoFill::PieceLines + 1000);
        const QString top = memo.cursorForPosition(QPoint(0, 0)).block().text().left(6);
        ReplaceByRename(bitmaps(2));
        QTRY_VERIFY_WITH_TIMEOUT(
            Memo(*Form).contains(QStringLiteral("05F000: 02 A5")) && !Form->FillingMemo(), 10000);
        QVERIFY(memo.updatesEnabled());
        QCOMPARE(memo.cursorForPosition(QPoint(0, 0)).block().text().left(6), top);
        const QString reloaded = Memo(*Form);
        Form->ButtonStartClick();
        QCOMPARE(Memo(*Form), reloaded);
    }
};

QTEST_MAIN(FollowFileTest)
#include "FollowFileTest.moc"
