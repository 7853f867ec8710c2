#include "ListingPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

TListingPrinter::TListingPrinter(QPrinter& printer) : Printer(printer) {}

QFont TListingPrinter::PrintFont() {
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // 13 pixels at 96 dpi, in points so that it keeps its size on any printer resolution.
    font.setPointSizeF(13 * 72.0 / 96.0);
    return font;
}

bool TListingPrinter::Print(const QStringList& lines) {
    Printer.setDocName(JobTitle);
    if (Printer.outputFormat() == QPrinter::PdfFormat && Printer.outputFileName().isEmpty())
        return false;
    QPainter painter;
    if (!painter.begin(&Printer))
        return false;
    const QFont font = PrintFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, &Printer);
    PageWidth = Printer.width();
    PageHeight = Printer.height();
    LineSpacing = metrics.lineSpacing();
    Ascent = metrics.ascent();
    Y = 0;
    Advances.assign(0x10000, -1);
    const QString prefix(PrefixLength, QChar(u' '));
    for (const QString& line : lines)
        PrintLine(painter, metrics, prefix + line);
    return painter.end();
}

qreal TListingPrinter::Width(const QFontMetricsF& metrics, const QString& text) {
    qreal width = 0;
    for (QChar ch : text) {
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
    if (Y > 0 && Y + LineSpacing > PageHeight) {
        Printer.newPage();
        Y = 0;
    }
    painter.drawText(QPointF(0, Y + Ascent), text);
    Y += LineSpacing;
}

void TListingPrinter::WrapRow(QPainter& painter, const QString& text) {
    QTextLayout layout(text, painter.font(), &Printer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
        row.setLineWidth(PageWidth);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine row = layout.lineAt(i);
        DrawRow(painter, text.mid(row.textStart(), row.textLength()));
    }
}
