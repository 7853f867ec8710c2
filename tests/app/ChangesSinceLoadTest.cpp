#include "AtomicFile.h"
#include "CompareRun.h"
#include "CompareWindow.h"
#include "FileFollower.h"
#include "FindBar.h"
#include "InputPath.h"
#include "MessageRecorder.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "X19Fixture.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>
#include <string_view>
#include <vector>

// What changed since the last load, as the user meets it: another process rewrites the followed file, the
// window marks the changed lines as x19list --diff finds them, F6 / Shift+F6 step through them and on into
// other areas, and the compare window shows the two loads.
class ChangesSinceLoadTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    QString Path() const { return Folder.filePath(QStringLiteral("geraet.x19")); }
    static QString First() { return QStringLiteral(EXAMPLE_FILE); }
    static QString Second() { return QStringLiteral(EXAMPLE_FILE_2); }
    static QString Memo(TFormMain& form) { return Child<QPlainTextEdit>(form, "Memo").toPlainText(); }
    static QString Status(TFormMain& form) { return Child<QStatusBar>(form, "StatusBar1").currentMessage(); }
    static int CursorLine(TFormMain& form) {
        return Child<QPlainTextEdit>(form, "Memo").textCursor().blockNumber();
    }

    // A program of its own, run to its end.
    static QByteArray Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            qFatal("%s did not finish", qPrintable(program));
        return process.readAllStandardOutput();
    }
    // x19list --diff of two files: per area, the lines of the new listing (0-based) that are added.
    static std::vector<int> AddedLines(const QString& before, const QString& after, const QString& area) {
        std::vector<int> added;
        int line = 0;
        for (const QByteArray& text :
             Run(QStringLiteral(X19LIST), {QStringLiteral("--diff"), before, after, area}).split('\n')) {
            if (text.startsWith("@@ ")) {
                const QByteArray range = text.mid(text.indexOf(" +") + 2);
                line = range.left(range.indexOf(',')).toInt() - 1;
            } else if (text.startsWith("+++") || text.startsWith("---") || text.startsWith("===")) {
                continue;
            } else if (text.startsWith('+')) {
                added.push_back(line++);
            } else if (text.startsWith(' ')) {
                ++line;
            }
        }
        return added;
    }
    // The unified hunks of x19list --diff without the two lines that name the files.
    static QStringList HunkLines(const QByteArray& output) {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(output).split(QChar(u'\n'), Qt::SkipEmptyParts))
            if (!line.startsWith(QStringLiteral("---")) && !line.startsWith(QStringLiteral("+++")))
                lines << line;
        return lines;
    }

    // A writer of its own: a copy beside the file renamed over it, as many compilers write.
    void RenameOver(const QString& source) {
        QFile input(source);
        QVERIFY(input.open(QIODevice::ReadOnly));
        const QByteArray contents = input.readAll();
        QVERIFY(TAtomicFile::Replace(TInputPath::Bytes(Path()),
                                     std::string_view(contents.constData(), contents.size())));
    }
    // The listing shows no state but the old and the whole new one while the file is rewritten in chunks.
    void RewriteInChunks(const QString& source, const QString& before, const QString& after) {
        QFile input(source);
        QVERIFY(input.open(QIODevice::ReadOnly));
        TWindowFixture::RewriteInChunks(Path(), input.readAll(), false, [&] {
            const QString shown = Memo(*Form);
            QVERIFY2(shown.contains(before) || shown.contains(after), qPrintable(shown.left(300)));
        });
    }
    std::unique_ptr<TFormMain> FollowingForm(const char* area) {
        auto form = NewActiveForm();
        form->resize(900, 700);
        Start(*form, area, Path());
        Child<QAction>(*form, "ActionVerfolgen").trigger();
        return form;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Form.get(), Qt::Key(key), modifiers);
    }

    std::unique_ptr<TFormMain> Form;

private slots:
    void initTestCase() { QVERIFY(Folder.isValid()); }
    void init() {
        Boxes.Shown.clear();
        QFile::remove(ProfilePath());
        QFile::remove(Path());
        QVERIFY(QFile::copy(First(), Path()));
    }
    void cleanup() {
        if (Form)
            Form->FormDestroy();
        Form.reset();
    }

    // The bytes counted in the areas are those of x19list --diff --stat --dump; bytes that no area holds are
    // said apart.
    void countsTheAreasBytesAsX19listAndThoseOutsideApart() {
        const auto build = [](std::uint8_t text, std::uint8_t outside) {
            return QByteArray::fromStdString(
                "<UserSoftware>\r\n" +
                CompilerOutput::Records({{0x40000, {text, 0}}, {0x3E000, {outside, outside, outside}}}) +
                CompilerOutput::EndRecord());
        };
        const QString first = Folder.filePath(QStringLiteral("erster.x19"));
        const QString second = Folder.filePath(QStringLiteral("zweiter.x19"));
        QVERIFY(TX19Fixture::Write(first, build(1, 1)));
        QVERIFY(TX19Fixture::Write(Path(), build(1, 1)));
        QVERIFY(TX19Fixture::Write(second, build(2, 2)));
        Form = FollowingForm("RadioButtonTexte41");
        RenameOver(second);
        QTRY_VERIFY_WITH_TIMEOUT(Status(*Form).contains(QStringLiteral("gesamt")), 10000);
        const QByteArray stat =
            Run(QStringLiteral(X19LIST), {QStringLiteral("--diff"), QStringLiteral("--stat"),
                                          QStringLiteral("--dump"), first, second});
        QVERIFY2(stat.trimmed().endsWith("1 byte changed"), stat.constData());
        QVERIFY2(Status(*Form).contains(QStringLiteral("1 Bytes in 1 Bereichen, 3 Bytes außerhalb")),
                 qPrintable(Status(*Form)));
    }

    // Renamed over, then overwritten in place in slow chunks: each load marks what x19list --diff finds.
    void marksWhatChangedAsX19listDiffFindsIt() {
        Form = FollowingForm("RadioButtonTexte41");
        QVERIFY(Form->MarkedLines().empty());
        RenameOver(Second());
        QTRY_VERIFY_WITH_TIMEOUT(!Form->MarkedLines().empty(), 10000);
        std::vector<int> expected = AddedLines(First(), Second(), QStringLiteral("UserTexte"));
        QVERIFY(!expected.empty());
        QCOMPARE(Form->MarkedLines(), expected);
        QVERIFY2(
            Status(*Form).contains(QStringLiteral("hier 12 Zeilen, 60 Bytes; gesamt 26 Zeilen, 71 Bytes in 6 "
                                                  "Bereichen; F6: UserData")),
            qPrintable(Status(*Form)));
        const QString detail = Child<QStatusBar>(*Form, "StatusBar1").toolTip();
        QVERIFY2(detail.contains(
                     QStringLiteral("12 Zeilen, 60 Bytes in User Texte; im ganzen Abbild 26 Zeilen, 71 "
                                    "Bytes in 6 Bereichen. Auch geändert: UserData (F6).")),
                 qPrintable(detail));
        // Kept while the memo scrolls.
        Child<QPlainTextEdit>(*Form, "Memo").verticalScrollBar()->setValue(3);
        QCOMPARE(Form->MarkedLines(), expected);

        const QString before = Memo(*Form).section(QChar(u'\n'), 3, 3);
        RewriteInChunks(First(), before, QStringLiteral("040018: Wärmepumpe¬gestört"));
        QTRY_VERIFY_WITH_TIMEOUT(
            Form->MarkedLines() == AddedLines(Second(), First(), QStringLiteral("UserTexte")), 10000);
        QVERIFY(Boxes.Shown.empty());
    }

    // F6 steps through the listed area's changes, then lists the next area that changed; Shift+F6 goes back.
    void f6StepsThroughTheChangesOfEveryArea() {
        Form = FollowingForm("RadioButtonGrenzwertParameter");
        RenameOver(Second());
        QTRY_VERIFY_WITH_TIMEOUT(!Form->MarkedLines().empty(), 10000);
        const TLoadChanges& changes = Form->LoadChanges();
        std::vector<int> visited;
        for (int row = 8; row != 0; row = changes.NextArea(row)) {
            // Copied: each area listed is a load of its own, and the changes are found anew.
            const std::vector<std::size_t> starts = changes.Starts(row);
            for (const std::size_t start : starts) {
                Key(Qt::Key_F6);
                QVERIFY(Child<QRadioButton>(*Form, "RadioButtonGrenzwertParameter").isChecked() ==
                        (row == 8));
                QCOMPARE(std::size_t(CursorLine(*Form)), start);
            }
            visited.push_back(row);
        }
        QCOMPARE(visited, (std::vector<int>{8, 15, 21}));
        QVERIFY(Memo(*Form).startsWith(QStringLiteral("User-Data")));
        QCOMPARE(Form->MarkedLines(), AddedLines(First(), Second(), QStringLiteral("UserData")));
        Key(Qt::Key_F6);
        QVERIFY(Status(*Form).contains(QStringLiteral("Keine weitere Änderung")));
        // Back: through UserData's first change to UserTexte's last one.
        for (int i = 0; i < 50 && std::size_t(CursorLine(*Form)) > changes.Starts(21).front(); ++i)
            Key(Qt::Key_F6, Qt::ShiftModifier);
        Key(Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(Child<QRadioButton>(*Form, "RadioButtonTexte41").isChecked());
        QCOMPARE(std::size_t(CursorLine(*Form)), changes.Starts(15).back());
        QCOMPARE(Form->MarkedLines(), AddedLines(First(), Second(), QStringLiteral("UserTexte")));
        // A Start of another area lists it without marks.
        Child<QRadioButton>(*Form, "RadioButtonAdressTabelle").setChecked(true);
        QTest::mouseClick(&Child<QPushButton>(*Form, "ButtonStart"), Qt::LeftButton);
        QVERIFY(Form->MarkedLines().empty());
        // F6 there goes on from the area listed: the address table changed too.
        Key(Qt::Key_F6);
        QVERIFY(Child<QRadioButton>(*Form, "RadioButtonAdressTabelle").isChecked());
        QCOMPARE(Form->MarkedLines(), AddedLines(First(), Second(), QStringLiteral("AdressTabelle")));
    }

    // The menu entry shows the two loads in the compare window, as x19list --diff compares the two files; an
    // open compare window follows the next reload, and the find bar's matches are found again at once.
    void theCompareWindowAndTheFindBarFollowAReload() {
        Form = FollowingForm("RadioButtonTexte41");
        Form->FindBar().Open();
        Form->FindBar().Field().setText(QStringLiteral("Störung")); // only in the second build
        const QString found = Form->FindBar().Status();
        Child<QAction>(*Form, "ActionAenderungen").trigger();
        QVERIFY(Status(*Form).contains(QStringLiteral("Kein früherer Stand")));
        QVERIFY(Form->CompareView() == nullptr || Form->CompareView()->isHidden());

        RenameOver(Second());
        QTRY_VERIFY_WITH_TIMEOUT(!Form->MarkedLines().empty(), 10000);
        // Found again at once: the status that the bar shows is that of the new listing.
        const QString refound = Form->FindBar().Status();
        QVERIFY(refound != found);
        Form->FindBar().MatchCount();
        QCOMPARE(Form->FindBar().Status(), refound);

        Child<QAction>(*Form, "ActionAenderungen").trigger();
        TCompareWindow* window = Form->CompareView();
        QVERIFY(window != nullptr && window->isVisible() && window->ComparesLoads());
        QTRY_VERIFY_WITH_TIMEOUT(!window->Running(), 10000);
        QCOMPARE(HunkLines(window->ResultLines().join(QChar(u'\n')).toUtf8()),
                 HunkLines(Run(QStringLiteral(X19LIST), {QStringLiteral("--diff"), First(), Second()})));

        RenameOver(First());
        QTRY_VERIFY_WITH_TIMEOUT(
            !window->Running() &&
                HunkLines(window->ResultLines().join(QChar(u'\n')).toUtf8()) ==
                    HunkLines(Run(QStringLiteral(X19LIST), {QStringLiteral("--diff"), Second(), First()})),
            10000);

        // Files compared: the followed file against the second build, compared again once it is that build.
        Child<QAction>(*Form, "ActionVergleichen").trigger();
        window->SetNewPath(Second());
        window->StartComparison();
        QTRY_VERIFY_WITH_TIMEOUT(!window->Running() && window->Result().Differs(), 10000);
        RenameOver(Second());
        QTRY_VERIFY_WITH_TIMEOUT(
            !window->Running() && window->Result().Compared && !window->Result().Differs(), 10000);
        QVERIFY(Boxes.Shown.empty());
    }

    // Nothing of it shows, and no key is written, while the file does not change.
    void theListingAndProfileStayAsTheyWereWhileNothingChanged() {
        {
            TFormMain form(ProfilePath().toStdString());
            Child<QLineEdit>(form, "EditX19").setText(Path());
            Child<QRadioButton>(form, "RadioButtonTexte41").setChecked(true);
            for (int i = 0; i < 2; ++i) {
                QTest::mouseClick(&Child<QPushButton>(form, "ButtonStart"), Qt::LeftButton);
                QCOMPARE(
                    Memo(form) + QChar(u'\n'),
                    QString::fromUtf8(Run(QStringLiteral(X19LIST), {Path(), QStringLiteral("UserTexte")})));
                QVERIFY(form.MarkedLines().empty());
                QVERIFY(form.CompareView() == nullptr);
                QVERIFY(Status(form).isEmpty());
            }
            form.FormDestroy();
        }
        QFile profile(ProfilePath());
        QVERIFY(profile.open(QIODevice::ReadOnly));
        const QByteArray text = profile.readAll();
        QCOMPARE(text.count('='), 1);
        QVERIFY(text.contains("EditX19="));
    }

    // Without following, Start again after the file changed marks the changes too.
    void startAgainAfterAChangeMarksIt() {
        TFormMain form(ProfilePath().toStdString());
        Child<QLineEdit>(form, "EditX19").setText(Path());
        Child<QRadioButton>(form, "RadioButtonAdressTabelle").setChecked(true);
        QTest::mouseClick(&Child<QPushButton>(form, "ButtonStart"), Qt::LeftButton);
        RenameOver(Second());
        QTest::mouseClick(&Child<QPushButton>(form, "ButtonStart"), Qt::LeftButton);
        // Found beside the listing, and marked once found.
        QTRY_COMPARE(form.MarkedLines(), AddedLines(First(), Second(), QStringLiteral("AdressTabelle")));
        QVERIFY(!form.ComparingLoads());
        // Start again without a change keeps the marks: the load before is still the one that differs.
        QTest::mouseClick(&Child<QPushButton>(form, "ButtonStart"), Qt::LeftButton);
        QCOMPARE(form.MarkedLines(), AddedLines(First(), Second(), QStringLiteral("AdressTabelle")));
        form.FormDestroy();
    }
};

QTEST_MAIN(ChangesSinceLoadTest)
#include "ChangesSinceLoadTest.moc"
