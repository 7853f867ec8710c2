#include "MemoFill.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

namespace {

QString Lines(int count, const QString& prefix = QStringLiteral("00%1  FF FF")) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix.arg(i);
    return lines.join(QChar(u'\n'));
}

} // namespace

class MemoFillTest : public QObject {
    Q_OBJECT

private slots:
    // In pieces the memo ends as one setPlainText leaves it: the same blocks, the cursor at the top,
    // what waited run once, after the last piece.
    void piecesEndAsOneCall_data() {
        QTest::addColumn<QString>("text");
        const int piece = TMemoFill::PieceLines;
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << QStringLiteral("000000  FF");
        QTest::newRow("a piece") << Lines(piece);
        QTest::newRow("a piece and a line") << Lines(piece + 1);
        QTest::newRow("five pieces and a half") << Lines(piece * 5 + piece / 2);
        QTest::newRow("ends in a newline") << Lines(piece * 2) + QChar(u'\n');
        QTest::newRow("starts with a newline") << QChar(u'\n') + Lines(piece * 2);
        QTest::newRow("empty lines only") << QString(piece * 3, QChar(u'\n'));
        QTest::newRow("umlauts and CR") << Lines(piece * 2, QStringLiteral("Wärme %1 \r Ω"));
    }
    void piecesEndAsOneCall() {
        QFETCH(QString, text);
        QPlainTextEdit once;
        once.setPlainText(text);
        QPlainTextEdit memo;
        memo.setPlainText(QStringLiteral("the old listing"));
        TMemoFill fill(memo);
        int waited = 0;
        fill.Fill(text, true);
        fill.WhenFilled([&] {
            QCOMPARE(memo.toPlainText(), once.toPlainText());
            ++waited;
        });
        const bool long_ = text.count(QChar(u'\n')) >= TMemoFill::PieceLines;
        QCOMPARE(fill.Filling(), long_);
        // Until the last piece is in, the memo holds what it held.
        QCOMPARE(memo.toPlainText(), long_ ? QStringLiteral("the old listing") : once.toPlainText());
        QTRY_VERIFY(!fill.Filling());
        QCOMPARE(waited, 1);
        QCOMPARE(memo.toPlainText(), once.toPlainText());
        QCOMPARE(memo.document()->blockCount(), once.document()->blockCount());
        QCOMPARE(memo.textCursor().position(), 0);
        QVERIFY(memo.updatesEnabled());
        QVERIFY(memo.document()->isUndoRedoEnabled());
        QVERIFY(!memo.document()->isUndoAvailable());
    }

    // The event loop runs between the pieces, the memo holding the old text, none of the new, until the end.
    void theEventLoopRunsBetweenPieces() {
        QPlainTextEdit memo;
        memo.setPlainText(QStringLiteral("the old listing"));
        TMemoFill fill(memo);
        const QString text = Lines(TMemoFill::PieceLines * 40);
        fill.Fill(text, true);
        int turns = 0;
        while (fill.Filling()) {
            QCOMPARE(memo.toPlainText(), QStringLiteral("the old listing"));
            QCoreApplication::processEvents();
            ++turns;
        }
        QVERIFY2(turns > 1, "the whole text went in at one turn of the event loop");
        QCOMPARE(memo.toPlainText(), text);
    }

    // Input meets the whole listing: a key pressed during the fill first completes it.
    void inputCompletesTheFill() {
        QPlainTextEdit memo;
        TMemoFill fill(memo);
        const QString text = Lines(TMemoFill::PieceLines * 10);
        bool waited = false;
        fill.Fill(text, true);
        fill.WhenFilled([&] { waited = true; });
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!fill.Filling());
        QVERIFY(waited);
        QCOMPARE(memo.textCursor().blockNumber(), TMemoFill::PieceLines * 10 - 1);
    }

    // A second fill completes the first, whose waiting work runs before the second's text goes in.
    void aNewFillCompletesTheOneUnderWay() {
        QPlainTextEdit memo;
        TMemoFill fill(memo);
        const QString first = Lines(TMemoFill::PieceLines * 3);
        const QString second = Lines(TMemoFill::PieceLines * 2, QStringLiteral("second %1"));
        QStringList seen;
        fill.Fill(first, true);
        fill.WhenFilled([&] { seen << memo.toPlainText(); });
        fill.Fill(second, true);
        QCOMPARE(seen, QStringList{first});
        fill.WhenFilled([&] { seen << memo.toPlainText(); });
        QTRY_VERIFY(!fill.Filling());
        QCOMPARE(seen, (QStringList{first, second}));
    }

    // Without pieces (a Start) the memo is filled at once and nothing waits.
    void atOnceWithoutPieces() {
        QPlainTextEdit memo;
        TMemoFill fill(memo);
        const QString text = Lines(TMemoFill::PieceLines * 3);
        fill.Fill(text, false);
        QVERIFY(!fill.Filling());
        QCOMPARE(memo.toPlainText(), text);
        bool ran = false;
        fill.WhenFilled([&] { ran = true; });
        QVERIFY(ran);
    }
};

QTEST_MAIN(MemoFillTest)
#include "MemoFillTest.moc"
