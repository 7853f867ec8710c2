/*
 * Works the main window through its real widgets and actions and compares the files it writes and
 * the checksums it shows with values computed directly by TImageExport and TChecksum. The expected
 * values come from a separately loaded image of the same example file, so the window's own state
 * never vouches for itself. A test makes a window with a profile in the temporary folder, lists an
 * area with Start, installs a dialog runner and then triggers an action. The runner has to be in
 * place before the trigger, because it answers the dialogs that the action opens. Message boxes
 * land in a recorder shared by the tests.
 */
#include "Checksum.h"
#include "ChecksumSpec.h"
#include "ExportDialog.h"
#include "HexFileData.h"
#include "ImageExport.h"
#include "MemoryMapView.h"
#include "MemoryWindow.h"
#include "MessageRecorder.h"
#include "Unitmain.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The window's checksums and exports: each shows or writes what the core computes
// for x19list, over the image of the latest Start.
class ExtractWindowTest : public QObject {
    Q_OBJECT

private:
    // A second call within one test function opens the same profile, which is how a test checks
    // that a setting outlives its window.
    std::unique_ptr<TFormMain> NewForm() {
        auto form = std::make_unique<TFormMain>(Profile().toStdString());
        form->show();
        return form;
    }
    // A profile of each test's own.
    QString Profile() const {
        // currentTestFunction() gives the function's name without the data row, so the rows of a
        // _data test share one profile.
        return Folder.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".INI"));
    }
    // The area is the object name of a radio button. mouseClick delivers its events before it
    // returns, so a test can look at the result straight afterwards.
    static void Start(TFormMain& form, const char* area, const QString& path = QStringLiteral(EXAMPLE_FILE)) {
        form.findChild<QLineEdit*>(QStringLiteral("EditX19"))->setText(path);
        form.findChild<QRadioButton*>(QString::fromLatin1(area))->setChecked(true);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("ButtonStart")), Qt::LeftButton);
    }
    // The example's image, built here as x19list builds it.
    static std::unique_ptr<THexFileData> Image() {
        // Loads the file anew on each call and hands the image to the caller, so nothing a window
        // does to its own image can reach the expected values.
        auto image = std::make_unique<THexFileData>(MemoryWindow::First, MemoryWindow::Last, 0);
        TMemoryStream stream;
        stream.LoadFromFile(EXAMPLE_FILE);
        image->Read(stream, MemoryWindow::SectionName);
        return image;
    }
    // A file that cannot be opened reads as empty. An export that wrote nothing therefore fails
    // the comparison with its expected bytes and needs no check of its own.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Answers the export dialog with ranges and a fill, and the save dialog with a path and a filter.
    // The save dialog's suggestion is kept in Suggested.
    void AnswerExport(TFormMain& form, const QString& ranges, const QString& fill, const QString& path,
                      int filter) {
        // The parameters are captured by copy because the runner is called long after this
        // function has returned; references to them would dangle. It stays installed until the
        // next SetDialogRunner.
        form.SetDialogRunner([=, this](QDialog& dialog) {
            // One export passes through this runner twice, first with the dialog for ranges and
            // fill, then with the save dialog. The type tells them apart, and whatever is not a
            // QFileDialog is treated as the first.
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                // Read before the filter and the path are set below, while the dialog still holds
                // the name the window proposed.
                Suggested = QFileInfo(files->selectedFiles().value(0)).fileName();
                files->selectNameFilter(files->nameFilters().at(filter));
                emit files->filterSelected(files->nameFilters().at(filter)); // as the user's choice does
                // The path is set after the filter, so it has the last word over whatever the
                // filter change does to the name.
                files->selectFile(path);
                return int(QDialog::Accepted);
            }
            // A null string leaves the field as the dialog filled it, which is how a test exports
            // the listed area. The fill has no such case: a null fill empties the field, and the
            // tests that pass one expect the fill of default options.
            if (!ranges.isNull())
                dialog.findChild<QLineEdit*>(QStringLiteral("ExportRanges"))->setText(ranges);
            dialog.findChild<QLineEdit*>(QStringLiteral("ExportFill"))->setText(fill);
            // accept() may refuse the input, so the outcome is taken from result() and not assumed
            // to be Accepted.
            dialog.accept();
            return dialog.result();
        });
    }

    // Exportieren refused before any dialog: the text of the one box it shows.
    QString RefusedExport(TFormMain& form) {
        // Boxes of an earlier Start are dropped, so that the count below covers this one attempt.
        Boxes.Shown.clear();
        bool asked = false;
        // Should a dialog come up after all, it is noted and rejected, so the test goes on to
        // report it.
        form.SetDialogRunner([&](QDialog&) {
            asked = true;
            return int(QDialog::Rejected);
        });
        form.findChild<QAction*>(QStringLiteral("ActionExportieren"))->trigger();
        // QVERIFY returns without a value and cannot be used in a function that gives back a
        // string. The failure is returned as text instead, for example "(asked 1, 0 boxes)", which
        // matches none of the expected messages and is printed by the caller's QVERIFY2.
        if (asked || Boxes.Shown.size() != 1)
            return QStringLiteral("(asked %1, %2 boxes)").arg(asked).arg(Boxes.Shown.size());
        return Boxes.Shown.front().Text;
    }

    // Holds the profiles, exports and altered inputs; the directory goes when the test object
    // does.
    QTemporaryDir Folder;
    // RefusedExport is the one place here that clears it. Qt runs the slots in their order of
    // declaration, so a check that no box was shown belongs before the tests that raise one, or
    // has to clear the list first.
    TMessageRecorder Boxes;
    QString Suggested;

private slots:
    // The null ranges keep what the dialog offers, which has to be the listed area, 20000 to 201FF
    // with both ends included: 0x200 or 512 bytes.
    void ExportsTheListedAreaInEveryFormatAsTheCoreWritesIt() {
        auto form = NewForm();
        Start(*form, "RadioButtonGeraeteParameter");
        const auto image = Image();
        // One index serves the save dialog's filters, Formats() and Suffixes(), so the three lists
        // must keep the same order. A format added to them needs a higher bound here.
        for (int filter = 0; filter < 4; ++filter) {
            const QString path = Folder.filePath(QStringLiteral("export-%1").arg(filter));
            AnswerExport(*form, QString(), QString(), path, filter);
            form->findChild<QAction*>(QStringLiteral("ActionExportieren"))->trigger();
            TExportOptions options;
            options.Format = TExportDialog::Formats().at(std::size_t(filter));
            const std::string expected = TImageExport::Text(*image, {{0x20000, 0x201FF}}, options);
            // The file type's own suffix is added to a name without one.
            QCOMPARE(Read(path + QChar(u'.') + TExportDialog::Suffixes().at(filter)),
                     QByteArray::fromStdString(expected));
            // The suggestion ends in .hex in all four rounds because it is taken before the runner
            // selects a filter.
            QCOMPARE(Suggested, QStringLiteral("kd358-heizung-020000-0201FF.hex"));
        }
        QVERIFY(Boxes.Shown.empty());
    }

    // The filter column is what the save dialog has selected, the format column what must be
    // written. In the first row Intel HEX (0) is selected, but the name a.bin calls for format 2.
    void TheTypedExtensionPicksTheFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("format"); // an index of Formats()
        QTest::newRow(".bin under Intel HEX") << QStringLiteral("a.bin") << 0 << 2;
        // Upper case counts as well: .HEX gives format 0 although filter 2 is selected.
        QTest::newRow(".HEX under Binär") << QStringLiteral("b.HEX") << 2 << 0;
        QTest::newRow(".s19 under C-Array") << QStringLiteral("c.s19") << 3 << 1;
        QTest::newRow(".c under S-Records") << QStringLiteral("d.c") << 1 << 3;
        // An extension that stands for no format leaves the choice to the filter, so both columns
        // hold 1.
        QTest::newRow(".dat follows the filter") << QStringLiteral("e.dat") << 1 << 1;
    }
    void TheTypedExtensionPicksTheFormat() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(int, format);
        auto form = NewForm();
        Start(*form, "RadioButtonGeraeteParameter");
        const QString path = Folder.filePath(name);
        AnswerExport(*form, QString(), QString(), path, filter);
        form->findChild<QAction*>(QStringLiteral("ActionExportieren"))->trigger();
        TExportOptions options;
        options.Format = TExportDialog::Formats().at(std::size_t(format));
        // The file is looked for under exactly the typed name: one that already has an extension,
        // even the unknown .dat, gets no second one.
        QCOMPARE(Read(path),
                 QByteArray::fromStdString(TImageExport::Text(*Image(), {{0x20000, 0x201FF}}, options)));
        QVERIFY(Boxes.Shown.empty());
    }

    // Lists one area and exports ranges outside the listing's choice, so the typed text decides
    // and not the radio button.
    void ExportsTypedRangesWithAFillAndRefusesABadRange() {
        auto form = NewForm();
        Start(*form, "RadioButtonTexte41");
        const QString path = Folder.filePath(QStringLiteral("ranges.dat"));
        // The length after the plus is hexadecimal: 20000+10 means 16 bytes, 20000 to 2000F. In
        // 3FF00-3FF0F the end belongs to the range, again 16 bytes.
        AnswerExport(*form, QStringLiteral("20000+10, 3FF00-3FF0F"), QStringLiteral("00"), path, 2);
        form->findChild<QAction*>(QStringLiteral("ActionExportieren"))->trigger();
        // The format is left at its default, which has to be the one that filter 2 stands for,
        // since .dat does not pick one.
        TExportOptions options;
        options.Fill = 0x00;
        QCOMPARE(Read(path), QByteArray::fromStdString(TImageExport::Text(
                                 *Image(), {{0x20000, 0x2000F}, {0x3FF00, 0x3FF0F}}, options)));

        QString problem;
        bool saveAsked = false;
        // Replaces the answering runner. A save dialog in this second part would mean that the bad
        // range got through.
        form->SetDialogRunner([&](QDialog& dialog) {
            if (qobject_cast<QFileDialog*>(&dialog) != nullptr) {
                saveAsked = true;
                return int(QDialog::Rejected);
            }
            // Two bytes from 7FFFF would end at 80000, one past the last address of the image.
            dialog.findChild<QLineEdit*>(QStringLiteral("ExportRanges"))->setText(QStringLiteral("7FFFF+2"));
            dialog.accept();
            // The reason is read after accept(), which does the checking, and while the dialog
            // still exists.
            problem = dialog.findChild<QLabel*>(QStringLiteral("ExportProblem"))->text();
            return dialog.result();
        });
        form->findChild<QAction*>(QStringLiteral("ActionExportieren"))->trigger();
        QVERIFY2(problem.contains(QStringLiteral("7FFFF+2")), qPrintable(problem));
        QVERIFY(!saveAsked);
    }

    // Areas are named as x19list names them: a row number, a name of the area table in any case, all.
    void ExportsAreasNamedAsX19listNamesThem() {
        auto form = NewForm();
        Start(*form, "RadioButtonTexte41");
        const QString path = Folder.filePath(QStringLiteral("areas.dat"));
        // A blank separates entries just as a comma does, so this is three of them: the area
        // usertexte, row 3 and a range with a length. The expected ranges keep the typed order,
        // 40000 before 22200 before 20000, and are not sorted by address.
        AnswerExport(*form, QStringLiteral("usertexte 3, 20000+10"), QString(), path, 2);
        form->findChild<QAction*>(QStringLiteral("ActionExportieren"))->trigger();
        QVERIFY(Boxes.Shown.empty());
        QCOMPARE(Read(path),
                 QByteArray::fromStdString(TImageExport::Text(
                     *Image(), {{0x40000, 0x4FFFF}, {0x22200, 0x260FF}, {0x20000, 0x2000F}}, {})));
    }

    // What is wrong with a typed range or area, in German.
    void ABadRangeIsRefusedInGerman_data() {
        // The said column is only the reason; the test puts the quoted input in front of it.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("past the end") << QStringLiteral("7FFFF+2")
                                      << QString::fromUtf8("reicht über 7FFFF hinaus, das Ende des Abbilds");
        QTest::newRow("reversed") << QStringLiteral("201FF-20000")
                                  << QStringLiteral("das Ende liegt vor dem Anfang");
        QTest::newRow("no length") << QStringLiteral("20000+0") << QString::fromUtf8("die Länge ist 0");
        // Texte5 is a known name without addresses and Texte6 is no name at all, so the two have
        // to give different reasons.
        QTest::newRow("no addresses")
            << QStringLiteral("Texte5") << QStringLiteral("dieser Bereich hat keine Adressen");
        QTest::newRow("no area") << QStringLiteral("Texte6")
                                 << QString::fromUtf8(
                                        "weder START-END noch START+LÄNGE in Hex-Ziffern noch ein "
                                        "Bereich wie UserTexte oder 15");
    }
    void ABadRangeIsRefusedInGerman() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        auto form = NewForm();
        Start(*form, "RadioButtonTexte41");
        // Stays null if the export dialog never appears, and the comparison below then fails.
        QString problem;
        bool saveAsked = false;
        form->SetDialogRunner([&](QDialog& dialog) {
            if (qobject_cast<QFileDialog*>(&dialog) != nullptr) {
                saveAsked = true;
                return int(QDialog::Rejected);
            }
            dialog.findChild<QLineEdit*>(QStringLiteral("ExportRanges"))->setText(typed);
            dialog.accept();
            problem = dialog.findChild<QLabel*>(QStringLiteral("ExportProblem"))->text();
            return dialog.result();
        });
        form->findChild<QAction*>(QStringLiteral("ActionExportieren"))->trigger();
        // arg() with both strings fills the places in one pass, so a percent sign in the typed
        // text could not be taken for a place of its own.
        QCOMPARE(problem, QStringLiteral("Bereich \"%1\": %2").arg(typed, said));
        QVERIFY(!saveAsked);
    }

    // No Start comes first, so there is no listed area, and the refusal has to come as a message
    // box without a dialog.
    void NothingListedNothingExported() {
        auto form = NewForm();
        const QString box = RefusedExport(*form);
        QVERIFY2(box.contains(QStringLiteral("erst einen Bereich mit Start listen")), qPrintable(box));
    }

    void AnIncompleteImageIsNotExported() {
        QByteArray text = Read(QStringLiteral(EXAMPLE_FILE));
        // The search finds the line end before the first record of the section; adding 2 steps
        // over CR and LF to the record's colon.
        const qsizetype record = text.indexOf("\r\n:", text.indexOf("<UserSoftware>")) + 2;
        // The character before the record's own CR is the last digit of its checksum.
        const qsizetype digit = text.indexOf('\r', record) - 1;
        // A 0 becomes 1 and anything else becomes 0, so the digit changes whatever it was and the
        // file keeps its length.
        text[digit] = text[digit] == '0' ? '1' : '0'; // a wrong checksum
        const QString bad = Folder.filePath(QStringLiteral("bad.x19"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        // Closed before Start, so that the bytes are on disk when the window reads the file.
        file.close();
        auto form = NewForm();
        Start(*form, "RadioButtonGeraeteParameter", bad);
        const QString box = RefusedExport(*form);
        // Start may have shown boxes of its own about the record; RefusedExport cleared them, so
        // this text belongs to the export.
        QVERIFY2(box.endsWith(QStringLiteral("Es wird nicht exportiert.")), qPrintable(box));
    }

    // After a Start that built nothing no checksum shows; one of an image that a bad record cut says so.
    void TheChecksumBelongsToWhatIsListed() {
        QByteArray text = Read(QStringLiteral(EXAMPLE_FILE));
        const qsizetype record = text.indexOf("\r\n:", text.indexOf("<UserSoftware>")) + 2;
        const qsizetype digit = text.indexOf('\r', record) - 1;
        text[digit] = text[digit] == '0' ? '1' : '0'; // a wrong checksum
        const QString bad = Folder.filePath(QStringLiteral("cut.x19"));
        const QString garbage = Folder.filePath(QStringLiteral("garbage.x19"));
        // Each QFile is destroyed at the end of its round, which flushes and closes it before a
        // window reads it.
        for (const auto& [path, contents] :
             {std::pair{bad, text}, std::pair{garbage, QByteArray("kein Compiler-Output\r\n")}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        }
        auto form = NewForm();
        // Looks the label up on each call, so the text is the one that shows after the latest
        // Start.
        const auto checksum = [&form] {
            return form->findChild<QLabel*>(QStringLiteral("ChecksumLabel"))->text();
        };
        // Four Starts in one window: good, garbage, cut and good again. Each must replace what the
        // one before left, so the garbage must empty the label and the last good file must remove
        // the note of the cut one.
        Start(*form, "RadioButtonGeraeteParameter");
        QVERIFY(checksum().startsWith(QStringLiteral("CRC-32 von 020000-0201FF: ")));
        QVERIFY(!checksum().contains(QStringLiteral("unvollständig")));
        Start(*form, "RadioButtonGeraeteParameter", garbage);
        QCOMPARE(checksum(), QString());
        Start(*form, "RadioButtonGeraeteParameter", bad);
        QVERIFY2(checksum().endsWith(QStringLiteral(" – Abbild unvollständig")), qPrintable(checksum()));
        Start(*form, "RadioButtonGeraeteParameter");
        QVERIFY(!checksum().contains(QStringLiteral("unvollständig")));
    }

    // Follows one choice through the places that depend on it: status bar, Checksum(), the tooltip
    // in the map, and the profile that the next window reads.
    void ChosenChecksumShowsInStatusBarAndMapAndStaysInTheProfile() {
        const auto image = Image();
        {
            // The block destroys this window before the profile is read, so a value stored as late
            // as on closing counts too.
            auto form = NewForm();
            Start(*form, "RadioButtonGeraeteParameter");
            // Kept across the change of checksum: the window is expected to change the text of
            // this same label.
            const auto* label = form->findChild<QLabel*>(QStringLiteral("ChecksumLabel"));
            QVERIFY(label != nullptr);
            const std::uint64_t crc32 =
                TChecksum::OverRanges(*image, {{0x20000, 0x201FF}}, TChecksumSpec::Crc32());
            QCOMPARE(label->text(),
                     QStringLiteral("CRC-32 von 020000-0201FF: %1 (ungeschriebene Bytes als FF)")
                         .arg(QString::fromStdString(TChecksumSpec::Crc32().Hex(crc32))));
            form->SetDialogRunner([](QDialog& dialog) {
                auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("ChecksumChoice"));
                choice->setCurrentIndex(choice->findText(QStringLiteral("CRC-16/XMODEM")));
                dialog.accept();
                return dialog.result();
            });
            form->findChild<QAction*>(QStringLiteral("ActionPruefsumme"))->trigger();
            QCOMPARE(form->Checksum().Name, std::string("CRC-16/XMODEM"));
            // The expected value uses a spec parsed from the name and not form->Checksum(), which
            // is itself under test.
            TChecksumSpec xmodem;
            std::string why;
            QVERIFY(TChecksumSpec::Parse("CRC-16/XMODEM", xmodem, why));
            const QString value = QString::fromStdString(
                xmodem.Hex(TChecksum::OverRanges(*image, {{0x20000, 0x201FF}}, xmodem)));
            QVERIFY2(label->text().contains(value), qPrintable(label->text()));
            form->findChild<QAction*>(QStringLiteral("ActionSpeicherbelegung"))->trigger();
            const TMemoryMapView* map = form->MemoryMap();
            QVERIFY(map != nullptr);
            // The bands are searched by name because their index is not fixed here.
            // GeraeteParameter covers the same addresses as the listed area, so its tooltip has to
            // show the same value.
            for (std::size_t band = 0; band < map->Bands().size(); ++band) {
                if (map->Bands()[band].Name != "GeraeteParameter")
                    continue;
                QVERIFY2(map->ToolTip(int(band)).endsWith(
                             QStringLiteral("CRC-16/XMODEM: %1 (ungeschriebene Bytes als FF)").arg(value)),
                         qPrintable(map->ToolTip(int(band))));
            }
        }
        QVERIFY(Read(Profile()).contains("Pruefsumme=CRC-16/XMODEM"));
        // The same test function means the same profile, so the choice must be there without a
        // dialog.
        auto again = NewForm();
        QCOMPARE(again->Checksum().Name, std::string("CRC-16/XMODEM"));
    }

    // Said in German, naming the real cause.
    void CustomParametersAreCheckedBeforeTheyAreKept_data() {
        // Each row has one mistake, and the message must name that one.
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("said");
        // 0x107 needs nine bits, since it writes out the x^8 term that a width of 8 already
        // implies.
        QTest::newRow("too wide") << QStringLiteral("width=8,poly=0x107")
                                  << QStringLiteral("poly=0x107 ist breiter als 8 Bit");
        QTest::newRow("no hex number")
            << QStringLiteral("width=16,poly=zz") << QStringLiteral("poly='zz' ist keine Hex-Zahl");
        // Sixteen hex digits fill 64 bits, so a longer number has to be refused by its length and
        // not cut to fit.
        QTest::newRow("too many digits")
            << QStringLiteral("width=64,poly=0x10000000000000001B")
            << QStringLiteral("poly='0x10000000000000001B' hat mehr als 16 Hex-Ziffern");
        QTest::newRow("even polynomial")
            << QStringLiteral("width=16,poly=0x1020")
            << QStringLiteral("poly=0x1020 hat kein Glied x^0 (es braucht eine ungerade Zahl)");
        QTest::newRow("unknown parameter")
            << QStringLiteral("width=16,poly=0x1021,seed=1")
            << QString::fromUtf8(
                   "„seed=1“ ist kein Parameter (width, poly, init, refin, refout, xorout, check)");
        // Without init the register starts at 0, which gives 0x31C3 for this polynomial. 0x29B1 is
        // the check value of the same polynomial with init=0xFFFF.
        QTest::newRow("wrong check")
            << QStringLiteral("width=16,poly=0x1021,check=0x29B1")
            << QString::fromUtf8("diese Parameter ergeben 0x31C3 für „123456789“, nicht check=0x29B1");
        QTest::newRow("no width") << QStringLiteral("poly=0x1021")
                                  << QStringLiteral("eine CRC braucht mindestens width und poly");
    }
    void CustomParametersAreCheckedBeforeTheyAreKept() {
        QFETCH(QString, parameters);
        QFETCH(QString, said);
        auto form = NewForm();
        QString problem;
        form->SetDialogRunner([&](QDialog& dialog) {
            auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("ChecksumChoice"));
            // The entry for one's own parameters is the last of the list; a choice added after it
            // would break this line.
            choice->setCurrentIndex(choice->count() - 1);
            dialog.findChild<QLineEdit*>(QStringLiteral("ChecksumParameters"))->setText(parameters);
            dialog.accept();
            // Saved now, because the second accept() below works on the same dialog and may change
            // the label.
            problem = dialog.findChild<QLabel*>(QStringLiteral("ChecksumProblem"))->text();
            // Parameters accepted by mistake end the dialog here, and the two comparisons at the
            // end then fail.
            if (dialog.result() == QDialog::Accepted)
                return dialog.result();
            // After the refusal the dialog must still take a correction. These values also show
            // that hex numbers need no 0x.
            dialog.findChild<QLineEdit*>(QStringLiteral("ChecksumParameters"))
                ->setText(QStringLiteral("width=24,poly=864CFB,init=B704CE"));
            dialog.accept();
            return dialog.result();
        });
        form->findChild<QAction*>(QStringLiteral("ActionPruefsumme"))->trigger();
        QCOMPARE(problem, QStringLiteral("Diese Parameter gehen nicht: ") + said);
        // No check was typed, so the window worked it out: 0x21CF02 is this CRC over "123456789".
        QCOMPARE(form->Checksum().Check, std::uint64_t(0x21CF02));
    }

    // Listing an area shows a checksum by default, but that default must not be written down as if
    // the user had chosen it.
    void AProfileWithoutAChoiceGetsNoChecksumKey() {
        {
            auto form = NewForm();
            Start(*form, "RadioButtonGeraeteParameter");
        }
        QVERIFY(!Read(Profile()).contains("Pruefsumme"));
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output has to be included after it for the
// slots to be found.
QTEST_MAIN(ExtractWindowTest)
#include "ExtractWindowTest.moc"
