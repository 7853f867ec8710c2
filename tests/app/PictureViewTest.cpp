/*
 * Drives the picture window as a user would and checks what it draws, says and stores. A test
 * usually writes a small input file or takes an example file, lists an area of it with Start,
 * opens the view through its menu action, and then sends key, mouse and wheel events to the
 * canvas. Results are read back from the view's state, its labels, the main form's listing, the
 * profile file or a saved PNG. An area has to be listed before the view is asked for, and the zoom
 * set before a pixel is pointed at, since mouse positions are computed from it.
 */
#include "PictureView.h"
#include "PictureCanvas.h"
#include "Unitmain.h"
#include "WindowFixture.h"
#include "X19Fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

// Ansicht > "Als Bild…": the listed area as a picture, its PNG as x19list writes it, the pixel under the
// pointer and a click back into the listing, the keys, the parameters kept per area, and a reload's changes.
class PictureViewTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    // Bitmaps1 from 0x50000: 80 01 F0 0F, then 0x50010: AA, 0x50100: FF; the rest unwritten.
    QString KnownBytes(std::uint8_t at100 = 0xFF) {
        // The name is fixed, so a second call in the same folder overwrites the first file. The
        // reload test relies on this to change one byte behind a form that already has the path.
        const QString path = Folder.filePath(QStringLiteral("bild.x19"));
        TX19Fixture::Write(
            path, QByteArray::fromStdString(
                      "<UserSoftware>\r\n" +
                      CompilerOutput::Records(
                          {{0x50000, {0x80, 0x01, 0xF0, 0x0F}}, {0x50010, {0xAA}}, {0x50100, {at100}}}) +
                      CompilerOutput::EndRecord()));
        return path;
    }
    // Opens the view by its menu action, so it needs a form that has already listed something. A
    // missing view ends the whole program, because there is nothing to return a reference to; a
    // window that is merely not exposed in time gives a warning and the test goes on.
    static TPictureView& Picture(TFormMain& form) {
        form.findChild<QAction*>(QStringLiteral("ActionBild"))->trigger();
        TPictureView* view = form.PictureWindow();
        if (view == nullptr)
            qFatal("no picture view");
        if (!QTest::qWaitForWindowExposed(view))
            qWarning("the picture view was not exposed");
        return *view;
    }
    // The view's window active, so that its shortcuts reach it.
    static void Activate(TPictureView& view) {
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            qWarning("the picture view did not become active");
        // The focus goes to the canvas once the window is active, so that keys such as [ or the
        // arrows are not left to a line edit or spin box of the view.
        view.Canvas().setFocus();
    }
    // The pointer on the middle of the pixel (QTest takes a null point for the widget's middle).
    static void Mouse(TPictureView& view, QEvent::Type type, unsigned x, unsigned y) {
        TPictureCanvas& canvas = view.Canvas();
        const int z = canvas.Zoom();
        // Integer arithmetic keeps the point inside the pixel: at zoom 4, x 15 gives 62, within 60
        // to 63; at zoom 1, x 0 gives 0. No scroll offset is added, so the position holds for a
        // canvas that is not scrolled.
        const QPointF at(int(x) * z + z / 2, int(y) * z + z / 2);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The first button is the one that caused the event, the second the set held down
        // afterwards; a move has neither, a press has the left one in both.
        QMouseEvent event(type, at, canvas.viewport()->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent returns after the event has been handled, which lets Hovered read the label
        // straight away.
        QApplication::sendEvent(canvas.viewport(), &event);
    }
    static QString Hovered(TPictureView& view, unsigned x, unsigned y) {
        Mouse(view, QEvent::MouseMove, x, y);
        return Child<QLabel>(view, "HoverLabel").text();
    }
    static QByteArray X19ListPicture(const QString& spec, const QString& input, const QString& target,
                                     const QString& out) {
        QProcess x19list;
        x19list.start(QStringLiteral(X19LIST),
                      {QStringLiteral("--picture=") + spec, QStringLiteral("-o"), out, input, target});
        // A run that fails or takes over 30 seconds is reported as a warning here; the caller has
        // to check the bytes it gets back.
        if (!x19list.waitForFinished(30000) || x19list.exitCode() != 0)
            qWarning("x19list: %s", x19list.readAllStandardError().constData());
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file that cannot be opened reads as empty. Callers that compare two files must therefore
    // rule out two empty results.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // When this check fails, Qt Test runs none of the tests, which need the folder for their input
    // and output files.
    void initTestCase() { QVERIFY(Folder.isValid()); }
    // Qt Test calls this before every data row too, not just once for each test function.
    void init() { Fresh(); }

    // The saved PNG, through the dialog, is x19list's for the same parameters and range, byte for byte.
    void savedPngIsX19listsPicture_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<int>("moved"); // first byte moved on by this many bytes
        QTest::newRow("font") << "RadioButtonCharTab"
                              << "font5x8" << 0;
        QTest::newRow("font moved, scaled") << "RadioButtonCharTab"
                                            << "font5x8,skip=1,scale=3" << 3;
        QTest::newRow("bitmap rows") << "RadioButtonBitmaps1"
                                     << "bitmap,width=256" << 0;
        QTest::newRow("lcd pages, invert") << "RadioButtonBitmaps1"
                                           << "lcd128x64,invert" << 1;
        QTest::newRow("4 bpp") << "RadioButtonBitmaps1"
                               << "bpp=4,width=64,bits=lsb" << 0;
    }
    void savedPngIsX19listsPicture() {
        QFETCH(QString, area);
        QFETCH(QString, spec);
        QFETCH(int, moved);
        const QString input = QStringLiteral(EXAMPLE_FILE_3);
        auto form = NewActiveForm();
        // The temporary byte array lives to the end of the statement, so the pointer stays valid
        // throughout the call.
        Start(*form, area.toLatin1().constData(), input);
        TPictureView& view = Picture(*form);
        QVERIFY(view.SetSpecText(spec));
        Activate(view);
        for (int i = 0; i < moved; ++i)
            QTest::keyClick(&view.Canvas(), Qt::Key_Right);
        const QString saved = Folder.filePath(QStringLiteral("fenster.png"));
        QString title;
        bool ownDialog = false;
        // Stands in for the user: the dialog is never shown, so the path comes from selectFile and
        // the result from the return value. Were another kind of dialog to arrive, it would be
        // rejected and the title left empty, which fails the comparison after the click. Both
        // returns are cast to int so that the lambda has one return type.
        form->SetDialogRunner([&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (files == nullptr)
                return int(QDialog::Rejected);
            title = files->windowTitle();
            ownDialog =
                files->testOption(QFileDialog::DontUseNativeDialog) && files->iconProvider() != nullptr;
            files->selectFile(saved);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(&Child<QPushButton>(view, "SavePngButton"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Als PNG speichern"));
        QVERIFY(ownDialog);
        const TAddressRange range = view.DrawnRange();
        // Without a move the area is named, "RadioButtonCharTab" giving "CharTab". After a move
        // the picture no longer starts at the area's first byte, so the range is spelled out as
        // two six-digit hexadecimal addresses, a first byte of 0x50001 becoming "050001".
        const QString target = moved == 0 ? area.mid(int(qstrlen("RadioButton")))
                                          : QStringLiteral("%1-%2")
                                                .arg(range.First, 6, 16, QChar(u'0'))
                                                .arg(range.Last, 6, 16, QChar(u'0'));
        // The parameters come from the view's own text for them, not from the data row, so this
        // also checks that the text describes the picture fully.
        const QByteArray expected = X19ListPicture(QString::fromStdString(view.Spec().Text()), input, target,
                                                   Folder.filePath(QStringLiteral("x19list.png")));
        // Two unreadable files would both be empty and compare as equal; this check prevents such
        // a pass.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(Read(saved), expected);
    }

    // The pixel under the pointer at several zooms: its byte's address, bit, value, x, y and glyph; a click
    // puts the listing on that byte.
    void hoverAndClickName_data() {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<unsigned>("x");
        QTest::addColumn<unsigned>("y");
        QTest::addColumn<QString>("text");
        QTest::newRow("msb leftmost")
            << "bitmap" << 1 << 0u << 0u << "Adresse 050000, Bit 7, Byte 80 = 10000000b, x 0, y 0";
        // At one bit a pixel, x 15 lies in byte 15 / 8 = 1, and with the highest bit leftmost it
        // is bit 7 - 15 % 8 = 0.
        QTest::newRow("second byte") << "bitmap" << 4 << 15u << 0u
                                     << "Adresse 050001, Bit 0, Byte 01 = 00000001b, x 15, y 0";
        QTest::newRow("lsb") << "bitmap,bits=lsb" << 16 << 0u << 0u
                             << "Adresse 050000, Bit 0, Byte 80 = 10000000b, x 0, y 0";
        // The default width is 128 pixels, 16 bytes a row, so row 1 starts at 0x50010.
        QTest::newRow("next row") << "bitmap" << 3 << 0u << 1u
                                  << "Adresse 050010, Bit 7, Byte AA = 10101010b, x 0, y 1";
        // In pages a byte stands upright and covers eight rows: x picks the byte, y the bit,
        // counted from the lowest.
        QTest::newRow("pages") << "lcd128x64" << 8 << 1u << 3u
                               << "Adresse 050001, Bit 3, Byte 01 = 00000001b, x 1, y 3";
        // Two bits make a pixel, so x 0 has bits 7 and 6 of the first byte and x 1 bits 5 and 4.
        QTest::newRow("2 bpp") << "bpp=2,width=16" << 5 << 1u << 0u
                               << "Adresse 050000, Bits 5–4, Byte 80 = 10000000b, x 1, y 0";
        // Glyph 0 covers x 0 to 7 and a gap column follows at x 8, so x 9 is the left edge of
        // glyph 1. A glyph takes two bytes here, which puts row 1 of glyph 1 at 0x50000 + 2 + 1.
        QTest::newRow("glyph") << "glyph=8x2,columns=4" << 6 << 9u << 1u
                               << "Adresse 050003, Bit 7, Byte 0F = 00001111b, x 9, y 1, Zeichen 1";
        // Pixel 40 is in byte 5, which the input does not write; it reads as FF and is marked as
        // unwritten.
        QTest::newRow("unwritten") << "bitmap" << 2 << 40u << 0u
                                   << "Adresse 050005, Bit 7, Byte FF = 11111111b, x 40, y 0, ungeschrieben";
        QTest::newRow("glyph gap") << "glyph=8x2,columns=4" << 4 << 8u << 0u << "x 8, y 0: kein Byte";
    }
    void hoverAndClickName() {
        QFETCH(QString, spec);
        QFETCH(int, zoom);
        QFETCH(unsigned, x);
        QFETCH(unsigned, y);
        QFETCH(QString, text);
        auto form = NewActiveForm();
        Start(*form, "RadioButtonBitmaps1", KnownBytes());
        TPictureView& view = Picture(*form);
        QVERIFY(view.SetSpecText(spec));
        view.Canvas().SetZoom(zoom);
        QCOMPARE(Hovered(view, x, y), text);
        // The gap row names no byte, so there is no address for a click to go to.
        if (text.startsWith(QStringLiteral("x ")))
            return;
        // Moves the listing elsewhere first, so that the click has to bring it back for the check
        // below to pass.
        form->GoToAddress(0x5F000);
        Mouse(view, QEvent::MouseButtonPress, x, y);
        // Skips the 8 characters of "Adresse " and drops the last hexadecimal digit: 050010 gives
        // "05001", the start shared by 050010 to 05001F.
        const QString address = text.mid(8, 5); // the line of 16 bytes that holds it
        QVERIFY2(Child<QPlainTextEdit>(*form, "Memo").textCursor().block().text().startsWith(address),
                 qPrintable(Child<QPlainTextEdit>(*form, "Memo").textCursor().block().text()));
    }

    void zoomByKeysAndWheel() {
        auto form = NewActiveForm();
        Start(*form, "RadioButtonBitmaps1", KnownBytes());
        TPictureView& view = Picture(*form);
        Activate(view);
        TPictureCanvas& canvas = view.Canvas();
        canvas.SetZoom(1);
        QTest::keyClick(&canvas, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&canvas, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), 3);
        QCOMPARE(Child<QSpinBox>(view, "ZoomSpin").value(), 3);
        // More presses than there are steps, so the zoom has to stop at its limit.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(&canvas, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), TPictureCanvas::MaxZoom);
        QTest::keyClick(&canvas, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), 15);
        // A delta of 120 is one notch of a usual wheel: from 15 the zoom goes to 14, 13 and back
        // to 14.
        for (const int delta : {-120, -120, 120}) {
            QWheelEvent wheel(QPointF(10, 10), canvas.viewport()->mapToGlobal(QPointF(10, 10)), {},
                              {0, delta}, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas.viewport(), &wheel);
        }
        QCOMPARE(canvas.Zoom(), 14);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(&canvas, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), TPictureCanvas::MinZoom);
    }

    // [ and ] change the width (the glyph's, with glyphs); the arrows move the first byte by one, with Shift
    // by a row, Page Down by a screen.
    void widthAndMoveKeys() {
        auto form = NewActiveForm();
        Start(*form, "RadioButtonBitmaps1", KnownBytes());
        TPictureView& view = Picture(*form);
        Activate(view);
        TPictureCanvas& canvas = view.Canvas();
        // Three steps up and one down from the default 128 leave 130.
        QTest::keyClicks(&canvas, QStringLiteral("]]]["));
        QCOMPARE(view.Spec().Width, 130U);
        QCOMPARE(view.Spec().Text(), std::string("bpp=1,bits=msb,layout=rows,width=130"));
        QCOMPARE(Child<QSpinBox>(view, "WidthSpin").value(), 130);
        QVERIFY(view.SetSpecText(QStringLiteral("font8x8")));
        QTest::keyClicks(&canvas, QStringLiteral("[["));
        QCOMPARE(view.Spec().GlyphWidth, 6U);
        QVERIFY(view.SetSpecText(QStringLiteral("bitmap,width=64")));
        // At width 64 a row is 8 bytes. Right and Down add one each, giving 0x50002; Shift+Right
        // adds 8, giving 0x5000A; Left and Shift+Up take off 9, giving 0x50001.
        QTest::keyClick(&canvas, Qt::Key_Right);
        QTest::keyClick(&canvas, Qt::Key_Down);
        QCOMPARE(view.FirstByte(), 0x50002U);
        QTest::keyClick(&canvas, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(view.FirstByte(), 0x5000AU);
        QTest::keyClick(&canvas, Qt::Key_Left);
        QTest::keyClick(&canvas, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(view.FirstByte(), 0x50001U);
        // Counts whole rows in the viewport; a row cut off at the bottom is not part of a screen.
        const unsigned rows = unsigned(canvas.viewport()->height() / canvas.Zoom());
        QTest::keyClick(&canvas, Qt::Key_PageDown);
        QCOMPARE(view.FirstByte(), 0x50001U + rows * 8);
        // The first Page Up returns to 0x50001; the second would pass the start of the area and
        // stops at 0x50000.
        QTest::keyClick(&canvas, Qt::Key_PageUp);
        QTest::keyClick(&canvas, Qt::Key_PageUp);
        QCOMPARE(view.FirstByte(), 0x50000U);
    }

    // Each area keeps its own parameters, in the profile only once set.
    void parametersKeptPerArea() {
        {
            // This form lives in a scope of its own, so the second form below has to take the
            // parameters from the profile, not from a window still open.
            auto form = NewForm();
            Start(*form, "RadioButtonCharTab", KnownBytes());
            TPictureView& view = Picture(*form);
            QCOMPARE(view.Spec().Text(), TPictureSpec().Text());
            QVERIFY(!Read(ProfilePath()).contains("Bild"));
            Child<QLineEdit>(view, "SpecEdit").setText(QStringLiteral("font8x16,invert"));
            QTest::keyClick(&Child<QLineEdit>(view, "SpecEdit"), Qt::Key_Return);
            Start(*form, "RadioButtonBitmaps1", KnownBytes());
            // The second area begins with the defaults, untouched by what was just set for the
            // first.
            QCOMPARE(Picture(*form).Spec().Text(), TPictureSpec().Text());
            Child<QSpinBox>(view, "WidthSpin").setValue(200);
        }
        const QByteArray profile = Read(ProfilePath());
        // The profile holds the written-out form of the parameters: "font8x16,invert" becomes the
        // glyph size with 16 columns and the defaults spelled out.
        QVERIFY2(profile.contains("BildCharTab=bpp=1,bits=msb,layout=rows,glyph=8x16,columns=16,invert"),
                 profile.constData());
        QVERIFY2(profile.contains("BildBitmaps1=bpp=1,bits=msb,layout=rows,width=200"), profile.constData());
        auto form = NewForm();
        Start(*form, "RadioButtonCharTab", KnownBytes());
        QCOMPARE(Picture(*form).Spec().Text(),
                 std::string("bpp=1,bits=msb,layout=rows,glyph=8x16,columns=16,invert"));
        Start(*form, "RadioButtonBitmaps1", KnownBytes());
        QCOMPARE(Picture(*form).Spec().Width, 200U);
    }

    // A frame renders the pixels the viewport shows and no more, at every zoom.
    void frameRendersTheVisiblePixelsOnly() {
        auto form = NewForm();
        Start(*form, "RadioButtonBitmaps1", KnownBytes());
        TPictureView& view = Picture(*form);
        QVERIFY(view.SetSpecText(QStringLiteral("bitmap,width=256")));
        TPictureCanvas& canvas = view.Canvas();
        for (const int zoom : {1, 2, 7, 16}) {
            canvas.SetZoom(zoom);
            // Scrolling to the middle, where the picture is larger than the viewport, keeps a
            // frame that starts at the origin from passing by chance.
            canvas.horizontalScrollBar()->setValue(canvas.horizontalScrollBar()->maximum() / 2);
            canvas.verticalScrollBar()->setValue(canvas.verticalScrollBar()->maximum() / 2);
            // repaint paints before it returns, unlike update, so the rectangle read next belongs
            // to this zoom and scroll position.
            canvas.viewport()->repaint();
            const TPixelRect drawn = canvas.LastRendered();
            const QSize seen = canvas.viewport()->size();
            // The 2 allows for pixels cut at both edges: 100 screen pixels at zoom 7 hold 14 whole
            // ones but can touch 16.
            QVERIFY2(
                drawn.Width > 0 && drawn.Width <= unsigned(seen.width() / zoom + 2),
                qPrintable(QStringLiteral("zoom %1: %2 of %3").arg(zoom).arg(drawn.Width).arg(seen.width())));
            QVERIFY(drawn.Height > 0 && drawn.Height <= unsigned(seen.height() / zoom + 2));
            // The scroll bar counts screen pixels, so a value of 20 at zoom 7 falls in picture row
            // 2.
            QCOMPARE(drawn.Y, unsigned(canvas.verticalScrollBar()->value() / zoom));
            QVERIFY(drawn.Y + drawn.Height <= view.Picture().Height());
        }
    }

    // Start again on a rewritten file: the pixels of the changed byte are outlined, and stay so over a load
    // that changed nothing.
    void reloadOutlinesChangedPixels() {
        const QString path = KnownBytes(0xFF);
        auto form = NewForm();
        Start(*form, "RadioButtonBitmaps1", path);
        TPictureView& view = Picture(*form);
        QVERIFY(view.SetSpecText(QStringLiteral("bitmap")));
        view.Canvas().SetZoom(4);
        // The first load has no earlier bytes to differ from.
        QVERIFY(view.ChangedBytes().empty());
        KnownBytes(0x0F);
        QTest::mouseClick(&Child<QPushButton>(*form, "ButtonStart"), Qt::LeftButton);
        // Polls for a while, so the reload may finish after the click has returned.
        QTRY_COMPARE(view.ChangedBytes(), std::vector<std::uint32_t>{0x50100});
        QTest::mouseClick(&Child<QPushButton>(*form, "ButtonStart"), Qt::LeftButton);
        // The file is the same this time, and the earlier change must stay listed rather than be
        // cleared.
        QCOMPARE(view.ChangedBytes(), std::vector<std::uint32_t>{0x50100});
        QVERIFY(Child<QLabel>(view, "NoteLabel").text().contains(QStringLiteral("1 Byte")));
        // Row 16 (0x100 / 16 bytes a row), pixels 0 to 7; the outline is red on the pixel's edge.
        view.show();
        const QImage frame = view.Canvas().viewport()->grab().toImage();
        const QColor edge = frame.pixelColor(0, 16 * 4);
        const QColor clear = frame.pixelColor(0, 17 * 4);
        QVERIFY2(edge.red() > 200 && edge.green() < 80, qPrintable(edge.name()));
        QVERIFY2(!(clear.red() > 200 && clear.green() < 80), qPrintable(clear.name()));
    }

    void nothingListedIsSaid() {
        auto form = NewForm();
        // Triggers the action directly, because Picture would abort the program when no view
        // opens.
        form->findChild<QAction*>(QStringLiteral("ActionBild"))->trigger();
        QVERIFY(form->PictureWindow() == nullptr);
        QCOMPARE(Shown.size(), std::size_t(1));
        QVERIFY(Shown.front().Text.startsWith(QStringLiteral("Es ist noch nichts gelistet")));
    }
};

// The class is declared in a source file, so the generated meta-object code has to be included
// after it; this line supplies main with a QApplication, which widgets need.
QTEST_MAIN(PictureViewTest)
#include "PictureViewTest.moc"
