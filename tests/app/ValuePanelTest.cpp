/*
 * Drives the main window through its real controls and compares the value panel's text with
 * numbers worked out by hand from small files the tests write themselves. The calls build on each
 * other: a form is made on the shared profile, FormCreate() runs, the panel is switched on, an
 * area is listed, and only then is the memo cursor moved and the panel read. FormDestroy() ends
 * each form's use. The profile file is the one state that passes from form to form, and init()
 * removes it before each test function.
 */
#include "ValuePanel.h"
#include "Checksum.h"
#include "ChecksumSpec.h"
#include "FindBar.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "X19Fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>
#include <string>

// Ansicht > "Werte am Cursor": the panel beside the form that reads the bytes under the text cursor.
class ValuePanelTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    // 0x70000: 00 00 80 3F FE FF 7F 80 41, the rest of the user data unwritten; an address table entry.
    QString KnownBytes() {
        const QString path = Folder.filePath(QStringLiteral("werte.x19"));
        TX19Fixture::Write(
            path,
            QByteArray::fromStdString(
                "<UserSoftware>\r\n" +
                CompilerOutput::Records({{0x20A00, {0x01, 0x00, 0x34, 0x12}},
                                         {0x70000, {0x00, 0x00, 0x80, 0x3F, 0xFE, 0xFF, 0x7F, 0x80, 0x41}}}) +
                CompilerOutput::EndRecord()));
        return path;
    }
    static QPlainTextEdit& Memo(TFormMain& form) { return Child<QPlainTextEdit>(form, "Memo"); }
    // Puts the cursor into the memo line that begins with the prefix, at the column, and selects to selectTo.
    static void PlaceCursor(TFormMain& form, const QString& prefix, int column, int selectTo = -1) {
        // Only the first line with the prefix is used. QFAIL returns from this helper alone, so
        // after a missing line the calling test still runs on with the old cursor.
        QPlainTextEdit& memo = Memo(form);
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
            if (!block.text().startsWith(prefix))
                continue;
            QTextCursor cursor(block);
            // block.position() is an offset into the whole document, so the column is added to it.
            // With KeepAnchor the anchor stays at column and the cursor ends at selectTo, which is
            // exclusive: 8 to 19 covers four cells, "00 00 80 3F".
            cursor.setPosition(block.position() + column);
            if (selectTo >= 0)
                cursor.setPosition(block.position() + selectTo, QTextCursor::KeepAnchor);
            // The cursor is a copy; the memo moves, and the panel with it, only when it is handed
            // back.
            memo.setTextCursor(cursor);
            return;
        }
        QFAIL(qPrintable(QStringLiteral("no line ") + prefix));
    }
    // ValueView() is null until the panel is first switched on, so SetValuePanel(true) must come
    // before this.
    static QString Panel(TFormMain& form) { return form.ValueView()->Text(); }

private slots:
    void initTestCase() { QVERIFY(Folder.isValid()); }
    void init() { Fresh(); }

    // Off, the window has no panel and the profile gains no key; once on, the profile keeps it.
    void offByDefaultAndKeptInTheProfile() {
        {
            auto form = NewForm();
            form->FormCreate();
            QVERIFY(form->ValueView() == nullptr);
            QVERIFY(!Child<QAction>(*form, "ActionWerte").isChecked());
            QVERIFY(!Child<QAction>(*form, "ActionVerfolgen").isChecked());
            QVERIFY(!form->FollowingFile());
            form->FormDestroy();
        }
        // The profile may not exist at this point, which also counts as no key added.
        QFile profile(ProfilePath());
        if (profile.open(QIODevice::ReadOnly)) {
            const QByteArray written = profile.readAll();
            QVERIFY(!written.contains("AnsichtWerte"));
            QVERIFY(!written.contains("AnsichtVerfolgen"));
        }
        // The same QFile is opened again at the end, and open() fails on a file that is still
        // open.
        profile.close();
        {
            auto form = NewForm();
            form->FormCreate();
            Child<QAction>(*form, "ActionWerte").trigger();
            // isHidden() asks about the panel alone; isVisible() would also need the window around
            // it to be shown.
            QVERIFY(form->ValueView() != nullptr && !form->ValueView()->isHidden());
            form->FormDestroy();
        }
        auto form = NewForm();
        form->FormCreate();
        QVERIFY(form->ValueView() != nullptr && !form->ValueView()->isHidden());
        QVERIFY(Child<QAction>(*form, "ActionWerte").isChecked());
        // Switching off hides the panel but keeps the object, and the profile then holds the key
        // with 0 instead of losing it.
        Child<QAction>(*form, "ActionWerte").trigger();
        QVERIFY(form->ValueView()->isHidden());
        form->FormDestroy();
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QVERIFY(profile.readAll().contains("AnsichtWerte=0"));
    }

    // The byte of the hex cell under the cursor, both byte orders, the character; a selection's CRC-32.
    void followsTheCursorInADumpLine() {
        auto form = NewForm();
        form->FormCreate();
        form->SetValuePanel(true);
        Start(*form, "RadioButtonUserData", KnownBytes());
        // A dump line has eight characters of address and blank, then three columns a cell, so
        // cell n begins at 8 + 3n and column 14 is cell 2.
        PlaceCursor(*form, QStringLiteral("070000:"), 14); // the third cell, 80
        QString text = Panel(*form);
        QVERIFY2(text.contains(QStringLiteral("Adresse    070002")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Bereich    UserData\n")),
                 qPrintable(text)); // the form's caption
        QVERIFY2(text.contains(QStringLiteral("u8/s8      0x80  128  -128")), qPrintable(text));
        // The bytes from 070002 on are 80 3F FE FF. Little-endian gives 0x3F80 = 16256; big-endian
        // gives 0x803F = 32831, or 32831 - 65536 = -32705 when signed.
        QVERIFY2(text.contains(QStringLiteral("u16/s16 LE 0x3F80  16256  16256  (Gerät)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("u16/s16 BE 0x803F  32831  -32705")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("u32/s32 LE 0xFFFE3F80  4294852480  -114816  (Gerät)")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Binär      1000 0000")), qPrintable(text));
        // Byte 0x80 is the euro sign in Windows-1252, while in Latin-1 it would be a control
        // character.
        QVERIFY2(text.contains(QStringLiteral("Zeichen    \u20AC")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Auswahl")));

        // The cursor itself ends up behind the fourth cell, yet the panel must report the
        // selection's first byte. 00 00 80 3F is 0x3F800000 in little-endian order, which is the
        // float 1.
        PlaceCursor(*form, QStringLiteral("070000:"), 8, 19); // 00 00 80 3F
        text = Panel(*form);
        QVERIFY2(text.contains(QStringLiteral("Adresse    070000")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("float32 LE 1  (Gerät)")), qPrintable(text));
        // The length 4 has to be given, because the bytes begin with NUL and a plain C string
        // would end there. The checksum is taken over the bytes in memory, not over the hex text
        // selected.
        const auto crc = TChecksum::Of(TChecksumSpec::Crc32(), std::string("\0\0\x80\x3F", 4));
        QVERIFY2(text.contains(QStringLiteral("Auswahl    4 Bytes")), qPrintable(text));
        // QString::number() drops leading zeros, so the text is filled up to eight digits.
        const QString crcText = QString::number(crc, 16).toUpper().rightJustified(8, QChar(u'0'));
        QVERIFY2(text.contains(QStringLiteral("CRC-32     0x") + crcText), qPrintable(text));

        PlaceCursor(*form, QStringLiteral("070008:"), 11); // 070009, unwritten
        QVERIFY2(Panel(*form).contains(QStringLiteral("ungeschrieben")), qPrintable(Panel(*form)));
        PlaceCursor(*form, QStringLiteral("User-Data"), 2); // the title holds no byte
        QCOMPARE(Panel(*form), QStringLiteral("Kein Byte am Cursor"));
        form->FormDestroy();
    }

    // A decoded table entry stands for the byte at its address; go to address and the find bar's match move
    // the panel along.
    void followsTableEntriesGoToAndFind() {
        auto form = NewForm();
        form->FormCreate();
        form->SetValuePanel(true);
        const QString path = KnownBytes();
        Start(*form, "RadioButtonAdressTabelle", path);
        PlaceCursor(*form, QStringLiteral("020A02 "), 12);
        QVERIFY2(Panel(*form).contains(QStringLiteral("Adresse    020A02")), qPrintable(Panel(*form)));
        QVERIFY2(Panel(*form).contains(QStringLiteral("Adress-Tabelle")), qPrintable(Panel(*form)));
        QVERIFY2(Panel(*form).contains(QStringLiteral("u16/s16 LE 0x1234")), qPrintable(Panel(*form)));

        // The bytes from 070005 on are FF 7F 80 41. The jump marks the whole line, and the panel
        // must not count that mark as a selection, unlike the find match below.
        form->GoToAddress(0x70005); // another area: listed, its line marked whole
        QString text = Panel(*form);
        QVERIFY2(text.contains(QStringLiteral("Adresse    070005")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("u32/s32 BE 0xFF7F8041")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Auswahl")));

        form->FindBar().Open();
        form->FindBar().Field().setText(QStringLiteral("7F 80"));
        form->FindNext();
        text = Panel(*form);
        QVERIFY2(text.contains(QStringLiteral("Adresse    070006")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Auswahl    2 Bytes")), qPrintable(text));
        form->FormDestroy();
    }

    // In a stored text's line the panel shows the byte of the character under the cursor, not the text's
    // first.
    void followsTheCursorInATextLine() {
        const QString path = Folder.filePath(QStringLiteral("texte.x19"));
        TX19Fixture::Write(
            path, QByteArray::fromStdString(
                      "<UserSoftware>\r\n" +
                      CompilerOutput::Records({{0x40000, {'H', 'e', 'i', 'z', 'u', 'n', 'g', 0x00}}}) +
                      CompilerOutput::EndRecord()));
        auto form = NewForm();
        form->FormCreate();
        form->SetValuePanel(true);
        Start(*form, "RadioButtonTexte41", path);
        // The text begins at column 8, so column 11 is offset 3, the "z" (0x7A). Column 15 is the
        // end of the line, behind the last letter, and stands for the closing zero byte at 040007.
        const std::vector<std::pair<int, QString>> cases{
            {8, QStringLiteral("040000")}, {11, QStringLiteral("040003")}, {15, QStringLiteral("040007")}};
        for (const auto& [column, address] : cases) {
            PlaceCursor(*form, QStringLiteral("040000: Heizung"), column);
            QVERIFY2(Panel(*form).contains(QStringLiteral("Adresse    ") + address),
                     qPrintable(Panel(*form)));
        }
        PlaceCursor(*form, QStringLiteral("040000: Heizung"), 11);
        QVERIFY2(Panel(*form).contains(QStringLiteral("u8/s8      0x7A")), qPrintable(Panel(*form)));
        form->FormDestroy();
    }
};

QTEST_MAIN(ValuePanelTest)
#include "ValuePanelTest.moc"
