/*
 * Prints lines of text page by page, on the printer or into a file. Print picks the way; for a
 * file, PrintToFile paints into the part file that TWholeFile hands to its callback. Both ways
 * meet in Paint, which measures the page and sends each line through PrintLine to DrawRow,
 * directly or in wrapped pieces. Device is the printer being painted on, and Y carries the
 * position down the page.
 */
#include "ListingPrinter.h"

#include "WholeFile.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

TListingPrinter::TListingPrinter(QPrinter& printer) : Printer(printer), Device(&printer) {}

QFont TListingPrinter::PrintFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // 13 pixels at 96 dpi, in points so that it keeps its size on any printer resolution.
    font.setPointSizeF(13 * 72.0 / 96.0);
    return font;
}

bool TListingPrinter::Print(const QStringList& lines) {
    Printer.setDocName(QLatin1String(JobTitle));
    FailureText.clear();
    const QString target = Printer.outputFileName();
    if (!target.isEmpty())
        return PrintToFile(lines, target);
    // Qt falls back to the PDF format where no printer is installed; without a file name such a
    // job has nowhere to go and is refused.
    if (Printer.outputFormat() != QPrinter::PdfFormat && Paint(lines))
        return true;
    FailureText = QStringLiteral("Kein Drucker verfügbar. Bitte unter \"Setup\" einen Drucker "
                                 "oder eine Ausgabedatei wählen.");
    return false;
}

bool TListingPrinter::PrintToFile(const QStringList& lines, const QString& target) {
    bool started = false;
    bool painted = false;
    TWholeFile file;
    const bool written = file.Write(target, [&](const QString& part) {
        started = true;
        // A job whose file could not be written leaves Qt's PDF engine unable to
        // write again, so each file job has a printer of its own.
        const std::unique_ptr<QPrinter> job = Renewed(Printer);
        job->setOutputFileName(part);
        // Paint and the row methods use Device, so it points at the job while that is painted and
        // goes back before the job is destroyed at the callback's end.
        Device = job.get();
        painted = Paint(lines) && Complete(part);
        Device = &Printer;
        return painted;
    });
    if (written)
        return true;
    // If the callback never ran, or painted well and Write still failed, the cause lies in the
    // file handling and its error text is shown; otherwise the painting itself failed.
    if (!started || painted) {
        FailureText = QStringLiteral("Der Ausdruck kann nicht nach \"%1\" geschrieben werden: %2")
                          .arg(target, file.Error());
        return false;
    }
    FailureText = QStringLiteral("Der Ausdruck nach \"%1\" ist fehlgeschlagen: die Datei konnte nicht "
                                 "ganz geschrieben werden (Datenträger voll?). Die Datei blieb, wie sie war.")
                      .arg(target);
    return false;
}

// A PDF that was written to its end closes with its end-of-file marker.
bool TListingPrinter::Complete(const QString& pdf) {
    QFile file(pdf);
    // The last 16 bytes have room for the marker and the line end behind it; a shorter file cannot
    // be a whole PDF.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || !file.seek(file.size() - 16))
        return false;
    return file.read(16).contains("%%EOF");
}

std::unique_ptr<QPrinter> TListingPrinter::Renewed(const QPrinter& printer) {
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setOutputFormat(printer.outputFormat());
    if (printer.outputFormat() == QPrinter::NativeFormat)
        fresh->setPrinterName(printer.printerName());
    fresh->setOutputFileName(printer.outputFileName());
    fresh->setPageLayout(printer.pageLayout());
    fresh->setColorMode(printer.colorMode());
    fresh->setDuplex(printer.duplex());
    fresh->setCopyCount(printer.copyCount());
    fresh->setCollateCopies(printer.collateCopies());
    fresh->setPageOrder(printer.pageOrder());
    fresh->setFullPage(printer.fullPage());
    fresh->setDocName(printer.docName());
    return fresh;
}

bool TListingPrinter::Paint(const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(Device))
        return false;
    const QFont font = PrintFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, Device);
    PageWidth = Device->width();
    PageHeight = Device->height();
    LineSpacing = metrics.lineSpacing();
    Ascent = metrics.ascent();
    Y = 0;
    // One entry for each UTF-16 unit, -1 until measured. Reset for each job, since advances depend
    // on the device's resolution.
    Advances.assign(0x10000, -1);
    const QString prefix(PrefixLength, QChar(u' '));
    for (const QString& line : lines)
        PrintLine(painter, metrics, prefix + line);
    return painter.end();
}

qreal TListingPrinter::Width(const QFontMetricsF& metrics, const QString& text) {
    qreal width = 0;
    for (QChar ch : text) {
        // Half of a surrogate pair has no width of its own, so such a text is measured whole.
        if (ch.isSurrogate())
            return metrics.horizontalAdvance(text);
        qreal& advance = Advances[ch.unicode()];
        if (advance < 0)
            advance = metrics.horizontalAdvance(ch);
        width += advance;
    }
    return width;
}

void TListingPrinter::PrintLine(QPainter& painter, const QFontMetricsF& metrics, const QString& text) {
    if (Width(metrics, text) <= PageWidth)
        DrawRow(painter, text);
    else
        WrapRow(painter, text);
}

void TListingPrinter::DrawRow(QPainter& painter, const QString& text) {
    // At page height 1000 and spacing 300, rows start at 0, 300 and 600, and at 900 a new page
    // begins. Y > 0 keeps a row taller than the page from leaving an empty page ahead of it.
    if (Y > 0 && Y + LineSpacing > PageHeight) {
        Device->newPage();
        Y = 0;
    }
    painter.drawText(QPointF(0, Y + Ascent), text);
    Y += LineSpacing;
}

void TListingPrinter::WrapRow(QPainter& painter, const QString& text) {
    QTextLayout layout(text, painter.font(), Device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
        row.setLineWidth(PageWidth);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine row = layout.lineAt(i);
        // Each piece goes through DrawRow, so a wrapped line can continue on the next page.
        // Follow-on rows get no prefix of their own.
        DrawRow(painter, text.mid(row.textStart(), row.textLength()));
    }
}
