/*
 * Checks the conversion between single bytes and Unicode in both directions, and the listing text
 * built from byte strings. The plain conversion must be reversible for every byte, while the
 * listing replaces control characters and undefined bytes with visible signs.
 */
#include "CodePage.h"

#include <QPlainTextEdit>
#include <QTest>

class CodePageTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteSurvivesTheRoundTrip() {
        std::string all;
        // The counter is an int because a char could not reach 256 and the loop would not end.
        for (int byte = 0; byte < 256; ++byte)
            all += char(byte);
        const QString text = TCodePage::ToUnicode(all);
        // One UTF-16 unit per byte keeps positions in the text equal to byte offsets.
        QCOMPARE(text.size(), 256);
        QCOMPARE(TCodePage::FromUnicode(text), all);
    }

    void bytesMapLikeWindows_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("undefined 81") << 0x81 << 0x0081;
        QTest::newRow("undefined 8D") << 0x8D << 0x008D;
        QTest::newRow("undefined 8F") << 0x8F << 0x008F;
        QTest::newRow("undefined 90") << 0x90 << 0x0090;
        QTest::newRow("undefined 9D") << 0x9D << 0x009D;
        QTest::newRow("ellipsis") << 0x85 << 0x2026;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("a umlaut") << 0xE4 << 0x00E4;
        QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
    }
    void bytesMapLikeWindows() {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        QCOMPARE(int(TCodePage::ToUnicode(std::string(1, char(byte))).at(0).unicode()), unicode);
    }

    void unknownCharactersBecomeQuestionMarks() {
        // The emoji takes two UTF-16 units but must give one question mark, not two.
        QCOMPARE(TCodePage::FromUnicode(QString::fromUtf8("Ж€😀")), std::string("?\x80?"));
    }

    void controlCharactersNeverSplitALine() {
        // The length 3 is passed because the NUL would otherwise end the string after "e".
        const std::vector<std::string> lines = {"a\rb", "c\nd", std::string("e\0f", 3), "g\th\x7F",
                                                "\x81\x8D\x8F\x90\x9D\x80"};
        const QString text = TCodePage::ListingText(lines);
        QCOMPARE(text, QString::fromUtf8("a\u240Db\nc\u240Ad\ne\u2400f\ng\u2409h\u2421\n"
                                         "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\u20AC"));
        QPlainTextEdit memo;
        memo.setPlainText(text);
        // Five lines must stay five blocks; a CR or LF left in the text would add one.
        QCOMPARE(memo.document()->blockCount(), 5);
    }

    void noLinesGiveAnEmptyText() { QCOMPARE(TCodePage::ListingText({}), QString()); }
};

QTEST_MAIN(CodePageTest)
#include "CodePageTest.moc"
