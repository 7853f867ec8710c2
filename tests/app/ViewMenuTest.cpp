/*
 * Checks the window against the core: the same file is read and decoded a second time in the test,
 * without the window, and the picture's bands and the memo's text must equal that result. Most
 * expectations are therefore computed, not written down; fixed texts, colours and a golden file
 * cover what the window adds. A test writes or picks a file, lists it through the Start button,
 * triggers an action and compares. The view options are also followed across several forms that
 * share one profile.
 */
#include "AreaUsage.h"
#include "Ausgabe.h"
#include "CodePage.h"
#include "DecodeRun.h"
#include "HexFileData.h"
#include "ListingNotes.h"
#include "MemoryMapView.h"
#include "NumberText.h"
#include "Unitmain.h"
#include "User.h"
#include "WindowFixture.h"
#include "X19Fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// SMALL_FILE and GOLDEN_DIR come from the build: x19list's small fixture and its expected outputs.

// The Ansicht menu: the memory-map picture and the view options of the listing.
class ViewMenuTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    // A copy of the text, so a listing kept from before an action can be compared with the one
    // after it.
    static QString Memo(TFormMain& form) { return Child<QPlainTextEdit>(form, "Memo").toPlainText(); }
    // Start with the dump box set as asked.
    static void Start(TFormMain& form, const char* area, const QString& path, bool dump = false) {
        // This Start() hides the fixture's. It sets the dump box on each call, so the listing
        // doesn't depend on how the box was left.
        Child<QLineEdit>(form, "EditX19").setText(path);
        Child<QRadioButton>(form, area).setChecked(true);
        Child<QCheckBox>(form, "CheckBoxDump").setChecked(dump);
        QTest::mouseClick(&Child<QPushButton>(form, "ButtonStart"), Qt::LeftButton);
    }
    // Device parameters begun, the system functions erased (all 0xFF), the user data begun.
    QString PictureFile(std::size_t userData) {
        const QString path = Folder.filePath(QStringLiteral("bild.x19"));
        // The values wrap at 256, so each full 256 bytes contain one 0xFF. With 0x40 bytes there
        // is none; with 0x1230 there are 18, which count as written 0xFF.
        std::vector<std::uint8_t> bytes(userData);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = std::uint8_t(i);
        const QByteArray head = "<UserSoftware>\r\n";
        const QByteArray end = TX19Fixture::Record(1, 0, {});
        // Section() gives a complete file, so its head and end record are cut off here. That lets
        // the records of three areas stand between one head and one end record.
        const auto body = [&](std::uint32_t address, const std::vector<std::uint8_t>& data) {
            const QByteArray section = TX19Fixture::Section(address, data);
            return section.mid(head.size(), section.size() - head.size() - end.size());
        };
        // The path is the same on each call, so a second call replaces the file that an open form
        // has already listed.
        TX19Fixture::Write(path, head + body(0x20000, {0x12, 0x34}) +
                                     body(0x3FF00, std::vector<std::uint8_t>(0x100, 0xFF)) +
                                     body(0x70000, bytes) + end);
        return path;
    }
    // The counts the core gives for the file, in address order.
    static std::vector<TAreaUsage> CoreBands(const QString& path) {
        // A separate image is filled straight from the disk, so the expected counts owe nothing to
        // what the window has read.
        THexFileData image(0, 0x7FFFF, 0);
        TMemoryStream stream;
        stream.LoadFromFile(path.toStdString());
        image.Read(stream, "UserSoftware");
        return TAreaUsage::ByAddress(image);
    }
    // Gives the first band with the name, or -1 if there is none. Stretches that belong to no area
    // have an empty name, so "" finds the first of those.
    static int BandOf(const TMemoryMapView& view, std::string_view name) {
        for (std::size_t i = 0; i < view.Bands().size(); ++i)
            if (view.Bands()[i].Name == name)
                return int(i);
        return -1;
    }
    static QColor Pixel(TMemoryMapView& view, QPoint point) {
        // grab() gives an image in device pixels while the bars are in logical ones, so the point
        // is scaled: at a ratio of 2, (10, 5) is read at (20, 10).
        const QImage shot = view.grab().toImage();
        return shot.pixelColor(point * shot.devicePixelRatio());
    }
    // The listing that the core writes for the file with these options.
    static QString CoreListing(const QString& path, int row, bool dump, const TListingOptions& options) {
        THexFileData image(0, 0x7FFFF, 0);
        TMemo memo;
        TAusgabe ausgabe(&memo);
        ausgabe.SetOptions(options);
        TUser user(&ausgabe);
        TDecodeRun run(image, user, memo);
        TDecodeRun::TSelection rows{};
        // row counts from 1 as the bands' Row does, the selection from 0: row 21 sets rows[20].
        // All other rows stay false, so one area is listed.
        rows[std::size_t(row - 1)] = true;
        run.Run(path.toStdString(), rows, dump);
        ausgabe.Finish();
        return TListingNotes::Shown(memo.Lines(), memo.Infos());
    }

private slots:
    void initTestCase() { QVERIFY(Folder.isValid()); }
    void init() { Fresh(); }

    void pictureCountsAreTheCores() {
        auto form = NewForm();
        const QString path = PictureFile(0x40);
        Start(*form, "RadioButtonUserData", path);
        // The picture is made on first use; listing an area alone must not create it.
        QVERIFY(form->MemoryMap() == nullptr);
        Child<QAction>(*form, "ActionSpeicherbelegung").trigger();
        TMemoryMapView* view = form->MemoryMap();
        QVERIFY(view != nullptr && view->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(view));

        const std::vector<TAreaUsage> core = CoreBands(path);
        // The sizes are compared first because QCOMPARE leaves the function on failure, which
        // keeps core[i] and Bands()[i] within range below.
        QCOMPARE(view->Bands().size(), core.size());
        for (std::size_t i = 0; i < core.size(); ++i) {
            const TAreaUsage& band = view->Bands()[i];
            QCOMPARE(band.Range, core[i].Range);
            QCOMPARE(band.Row, core[i].Row);
            QCOMPARE(band.Written, core[i].Written);
            QCOMPARE(band.WrittenFF, core[i].WrittenFF);
            QCOMPARE(band.Unwritten, core[i].Unwritten);
            // Drawing and hit test must agree: the middle of each band's bar has to lead back to
            // the same band.
            const QRect bar = view->BarRect(int(i));
            QCOMPARE(view->BandAt(bar.center()), int(i));
            QVERIFY2(view->ToolTip(int(i)).contains(QStringLiteral("geschrieben: %1, davon 0xFF: %2\nnicht "
                                                                   "geschrieben: %3")
                                                        .arg(TNumberText::Grouped(core[i].Written),
                                                             TNumberText::Grouped(core[i].WrittenFF),
                                                             TNumberText::Grouped(core[i].Unwritten))),
                     qPrintable(view->ToolTip(int(i))));
        }
        // Areas by the form's captions, counts in groups of three as the memo writes them.
        const struct {
            const char* Name;
            QString Caption;
            // The sizes follow from the ranges, both ends included: 020200 to 0209FF is 0x800 =
            // 2048 bytes, and 070000 to 07122F is 0x1230 = 4656. The dot is the German thousands
            // separator.
            QString Tip;
        } named[] = {
            {"GeraeteParameter", QString::fromUtf8("gerätespezifische Param."),
             QString::fromUtf8(
                 "gerätespezifische Param. (GeraeteParameter)\n020000\u20130201FF, 512 Bytes\n")},
            {"CharTab", QStringLiteral("Charakter-Tabelle"),
             QString::fromUtf8("Charakter-Tabelle (CharTab)\n020200\u20130209FF, 2.048 Bytes\n")},
            {"UserData", QStringLiteral("UserData"),
             QString::fromUtf8("UserData (UserData)\n070000\u201307122F, 4.656 Bytes\n")},
        };
        for (const auto& area : named) {
            const int band = BandOf(*view, area.Name);
            QVERIFY2(view->Label(band).endsWith(QStringLiteral("  ") + area.Caption),
                     qPrintable(view->Label(band)));
            QVERIFY2(view->ToolTip(band).startsWith(area.Tip), qPrintable(view->ToolTip(band)));
        }
        const int system = BandOf(*view, "Systemfunktionen");
        QVERIFY(view->ToolTip(system).startsWith(QStringLiteral("Systemfunktionen (Systemfunktionen)\n"
                                                                "03FF00\u201303FFFF, 256 Bytes")));
        QCOMPARE(view->Bands()[std::size_t(system)].WrittenFF, 256u);

        // Erased bytes fill their band, an area no record touched shows unwritten, and a
        // band begun by a few bytes shows them at its start.
        const QRect erased = view->BarRect(system);
        QCOMPARE(Pixel(*view, erased.center()), TMemoryMapView::Colour(TMemoryMapView::WrittenFF));
        const QRect empty = view->BarRect(BandOf(*view, "CharTab"));
        QCOMPARE(Pixel(*view, empty.center()), TMemoryMapView::Colour(TMemoryMapView::Unwritten));
        // 0x40 of 0x1230 bytes is about 1.4 percent of the band, so the written colour shows only
        // at the very start and the centre is still unwritten. The point lies one pixel in from
        // the corner.
        const QRect begun = view->BarRect(BandOf(*view, "UserData"));
        QCOMPARE(Pixel(*view, begun.topLeft() + QPoint(1, 1)),
                 TMemoryMapView::Colour(TMemoryMapView::Written));
        QCOMPARE(Pixel(*view, begun.center()), TMemoryMapView::Colour(TMemoryMapView::Unwritten));
    }

    void ctrlMOpensThePictureAndNoShortcutIsTakenTwice() {
        auto form = NewForm();
        form->show();
        form->activateWindow();
        // Qt delivers shortcuts only to the active window, so the key press has to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+M")));
        QVERIFY(form->MemoryMap() != nullptr && form->MemoryMap()->isVisible());
        QStringList keys;
        for (const QAction* action : form->findChildren<QAction*>())
            if (!action->shortcut().isEmpty())
                keys << action->shortcut().toString();
        QVERIFY(keys.contains(QStringLiteral("Ctrl+M")));
        // A set drops duplicates, so equal sizes mean that no key sequence is used twice. Actions
        // without a shortcut were left out above, as their empty texts would count as duplicates.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    void pictureIsRedrawnAfterStartAndAClickListsTheArea() {
        auto form = NewForm();
        const QString path = PictureFile(0x40);
        Start(*form, "RadioButtonUserData", path);
        form->ShowMemoryMap();
        // The reference is kept across the second Start, so the test also needs the window to
        // refresh this same view instead of making a new one.
        TMemoryMapView& view = *form->MemoryMap();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int userData = BandOf(view, "UserData");
        QCOMPARE(view.Bands()[std::size_t(userData)].Written, 0x40u);
        const QRect bar = view.BarRect(userData);
        const QPoint middle(bar.left() + bar.width() / 2, bar.center().y());
        QCOMPARE(Pixel(view, middle), TMemoryMapView::Colour(TMemoryMapView::Unwritten));

        PictureFile(0x1230); // the whole user data written
        // Path and area are still set from before, so a click on the button is enough to read the
        // rewritten file.
        QTest::mouseClick(&Child<QPushButton>(*form, "ButtonStart"), Qt::LeftButton);
        QCOMPARE(view.Bands()[std::size_t(userData)].Written, 0x1230u);
        QCOMPARE(Pixel(view, middle), TMemoryMapView::Colour(TMemoryMapView::Written));

        // A click on a band does the work of picking the area and pressing Start: the radio button
        // changes and the memo has the new listing at once.
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.BarRect(BandOf(view, "Systemfunktionen")).center());
        QVERIFY(Child<QRadioButton>(*form, "RadioButtonSystemfunktionen").isChecked());
        QVERIFY2(Memo(*form).startsWith(QStringLiteral("Systemfunktionen\n03FF00: FF FF")),
                 qPrintable(Memo(*form).left(80)));
        const int gap = BandOf(view, "");
        // Row 0 marks a band without an area, as the areas count from 1. The memo must keep the
        // listing of the click before, and no message box may appear.
        QCOMPARE(view.Bands()[std::size_t(gap)].Row, 0);
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.BarRect(gap).center()); // no area: nothing
        QVERIFY(Memo(*form).startsWith(QStringLiteral("Systemfunktionen\n")));
        QVERIFY(Boxes.Shown.empty());
    }

    void viewOptionsListAsTheCoreDoes_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("radio");
        // The radio button and the row must name the same area, since the window lists by the one
        // and CoreListing() by the other.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("dump");
        QTest::addColumn<QString>("sign"); // what the option adds to this listing
        QTest::newRow("squeeze") << "ActionZusammenfassen"
                                 << "RadioButtonAdressTabelle" << 2 << false
                                 << " weitere gleiche Zeilen bis ";
        QTest::newRow("squeeze dump")
            << "ActionZusammenfassen"
            << "RadioButtonUserData" << 21 << true << " weitere gleiche Zeilen bis ";
        QTest::newRow("chars") << "ActionZeichen"
                               << "RadioButtonGeraeteParameter" << 1 << false << "  KD358 Te";
        QTest::newRow("chars dump") << "ActionZeichen"
                                    << "RadioButtonTexteAllg" << 14 << true << "  Sommer";
        QTest::newRow("gaps") << "ActionUngeschrieben"
                              << "RadioButtonObjektTabelle" << 3 << false << " (ungeschrieben)";
        QTest::newRow("gaps dump") << "ActionUngeschrieben"
                                   << "RadioButtonTexte41" << 15 << true << " --";
    }
    void viewOptionsListAsTheCoreDoes() {
        QFETCH(QString, action);
        QFETCH(QString, radio);
        QFETCH(int, row);
        QFETCH(bool, dump);
        QFETCH(QString, sign);
        const QString path = QStringLiteral(SMALL_FILE);
        auto form = NewForm();
        Start(*form, radio.toLatin1().constData(), path, dump);
        const QString plain = Memo(*form);
        // The plain listings are compared first, so a difference further down can only come from
        // the option.
        QCOMPARE(plain, CoreListing(path, row, dump, {}));

        form->findChild<QAction*>(action)->trigger(); // lists again at once
        TListingOptions options;
        // action equals one of the three names, so exactly one option is set and the other two
        // stay off.
        options.Squeeze = action == QStringLiteral("ActionZusammenfassen");
        options.Chars = action == QStringLiteral("ActionZeichen");
        options.Gaps = action == QStringLiteral("ActionUngeschrieben");
        QCOMPARE(Memo(*form), CoreListing(path, row, dump, options));
        // Equal listings alone would also pass if the option had no effect on this area. The added
        // text and the difference from the plain listing rule that out.
        QVERIFY2(Memo(*form).contains(sign) && Memo(*form) != plain, qPrintable(Memo(*form).left(300)));

        // Triggering again switches the option off, and the listing must return to the first one
        // character for character.
        form->findChild<QAction*>(action)->trigger();
        QCOMPARE(Memo(*form), plain);
        QVERIFY(Boxes.Shown.empty());
    }

    // The same lines as x19list --squeeze --gaps --dump SMALL AdressTabelle, the options' notes in German.
    void optionsTogetherGiveX19listsLines() {
        auto form = NewForm();
        // The options are set before the first listing, so the memo is written with both from the
        // start, where the test above changes a finished listing.
        form->SetViewOption(&TListingOptions::Squeeze, true);
        form->SetViewOption(&TListingOptions::Gaps, true);
        Start(*form, "RadioButtonAdressTabelle", QStringLiteral(SMALL_FILE), true);
        QFile golden(QStringLiteral(GOLDEN_DIR "/small-squeeze-gaps.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        // x19list's notes, as the window writes them in German.
        QString expected = QString::fromUtf8(golden.readAll());
        // Counts from 1,000 on: "* 1,234 more alike up to " becomes "* 1.234 weitere gleiche
        // Zeilen bis ". The next pattern takes counts without a comma, so no line matches both.
        // MultilineOption lets ^ match at each line and not just at the start of the text.
        expected.replace(QRegularExpression(QStringLiteral("^\\* (\\d+),(\\d+) more alike up to "),
                                            QRegularExpression::MultilineOption),
                         QStringLiteral("* \\1.\\2 weitere gleiche Zeilen bis "));
        expected.replace(QRegularExpression(QStringLiteral("^\\* (\\d+) more alike up to "),
                                            QRegularExpression::MultilineOption),
                         QStringLiteral("* \\1 weitere gleiche Zeilen bis "));
        expected.replace(QStringLiteral(" (unwritten)\n"), QStringLiteral(" (ungeschrieben)\n"));
        // Makes sure the golden file really holds both kinds of note and that the replacements
        // found them.
        QVERIFY(expected.contains(QStringLiteral("weitere gleiche Zeilen")) &&
                expected.contains(QStringLiteral("(ungeschrieben)")));
        // The golden text ends with a line break, which the memo's text lacks.
        QCOMPARE(Memo(*form) + QChar(u'\n'), expected);
    }

    void optionsComeBackFromTheProfileWhichKeepsItsOtherLines() {
        // The comment, the unknown key and the second section are there to show that saving
        // changes only the option's own lines.
        const QByteArray before =
            "; eigene Notiz\r\n[Mem]\r\nEditX19=C:\\alt.x19\r\nFremd=1\r\n[Andere]\r\nA=b\r\n";
        QVERIFY(TX19Fixture::Write(ProfilePath(), before));
        {
            // The options are already there after construction; FormCreate() isn't called in this
            // test. The braces destroy each form before the file is read or the next form is made.
            auto form = NewForm();
            QCOMPARE(form->ViewOptions().Squeeze, false);
            QVERIFY(!Child<QAction>(*form, "ActionZeichen").isChecked());
        }
        QFile file(ProfilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before); // all off: no key added
        // Closed here so that the forms below can write the file and open() can succeed again
        // later.
        file.close();
        {
            auto form = NewForm();
            Child<QAction>(*form, "ActionZusammenfassen").trigger();
            Child<QAction>(*form, "ActionUngeschrieben").trigger();
        }
        {
            auto form = NewForm();
            QVERIFY(form->ViewOptions().Squeeze && form->ViewOptions().Gaps && !form->ViewOptions().Chars);
            QVERIFY(Child<QAction>(*form, "ActionZusammenfassen").isChecked());
            QVERIFY(Child<QAction>(*form, "ActionUngeschrieben").isChecked());
            QVERIFY(!Child<QAction>(*form, "ActionZeichen").isChecked());
            // Only one of the two options goes off again, so the profile ends with one key at 0,
            // one at 1 and none for the option that was never touched.
            Child<QAction>(*form, "ActionZusammenfassen").trigger();
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        // The old lines of [Mem] still come first and [Andere] still ends the file, so the new
        // keys must stand between them, at the end of [Mem].
        QVERIFY2(after.startsWith("; eigene Notiz\r\n[Mem]\r\nEditX19=C:\\alt.x19\r\nFremd=1\r\n"),
                 after.constData());
        QVERIFY(after.contains("AnsichtZusammenfassen=0\r\n"));
        QVERIFY(after.contains("AnsichtUngeschrieben=1\r\n"));
        QVERIFY(!after.contains("AnsichtZeichen"));
        QVERIFY(after.endsWith("[Andere]\r\nA=b\r\n"));
    }
};

QTEST_MAIN(ViewMenuTest)
#include "ViewMenuTest.moc"
