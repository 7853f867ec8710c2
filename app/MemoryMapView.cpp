#include "MemoryMapView.h"

#include "AreaCaptions.h"
#include "Checksum.h"
#include "CodePage.h"
#include "HexFileData.h"
#include "MemoryMapAccessible.h"
#include "NumberText.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int Margin = 8;
constexpr int Gap = 10;
// Finer than any bar is wide, so each pixel column sums whole pieces.
constexpr std::uint32_t MaxPieces = 2048;

// "020000–0201FF", with the en dash of Windows-1252.
QString RangeText(const TAddressRange& range) {
    return TCodePage::ToUnicode(range.Text('\x96'));
}

QRgb Rgb(TMemoryMapView::TKind kind) {
    return TMemoryMapView::Colour(kind).rgb();
}

} // namespace

TMemoryMapView::TMemoryMapView(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Before anything asks for the picture's accessible interface, which Qt then keeps.
    static const bool accessible = [] {
        QAccessible::installFactory(&TMemoryMapAccessible::Factory);
        return true;
    }();
    Q_UNUSED(accessible)
    setObjectName(QStringLiteral("MemoryMapView"));
    setWindowTitle(tr("Speicherbelegung – Disassembler"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Speicherbelegung"));
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QColor TMemoryMapView::Colour(TKind kind) {
    switch (kind) {
    case Written:
        return {0x2B, 0x6C, 0xC4};
    case WrittenFF:
        return {0xF2, 0xA0, 0x2C};
    case Unwritten:
        break;
    }
    return {0xDD, 0xDD, 0xDD};
}

void TMemoryMapView::SetImage(const THexFileData& image) {
    Usage = TAreaUsage::ByAddress(image);
    Checksums.clear();
    for (const TAreaUsage& band : Usage)
        Checksums.push_back(TChecksum::OverRanges(image, {band.Range}, Checksum));
    Pieces.assign(Usage.size(), {});
    for (std::size_t band = 0; band < Usage.size(); ++band) {
        const TAddressRange range = Usage[band].Range;
        const std::uint64_t size = range.Size();
        const std::uint64_t count = std::min<std::uint64_t>(size, MaxPieces);
        Pieces[band].reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto first = std::uint32_t(range.First + i * size / count);
            const auto last = std::uint32_t(range.First + (i + 1) * size / count - 1);
            const TAreaUsage piece = TAreaUsage::Count(image, {first, last});
            Pieces[band].push_back({last - first + 1, piece.Written, piece.WrittenFF});
        }
    }
    MeasureLabels();
    // The keys start on the first band of an area.
    const auto area = std::find_if(Usage.begin(), Usage.end(), [](const TAreaUsage& u) { return u.Row > 0; });
    if (Current < 0 || Current >= int(Usage.size()))
        Current = Usage.empty() ? -1 : int(area != Usage.end() ? area - Usage.begin() : 0);
    updateGeometry();
    update();
}

int TMemoryMapView::RowHeight() const {
    return fontMetrics().height() + 6;
}

int TMemoryMapView::LabelWidth() const {
    return LabelsWide;
}

// The widest label sets the left edge of all bars. Dropping Bars here is also what makes SetImage
// show new counts, since the picture's size may be the same as before.
void TMemoryMapView::MeasureLabels() {
    LabelsWide = 0;
    for (std::size_t band = 0; band < Usage.size(); ++band)
        LabelsWide = std::max(LabelsWide, fontMetrics().horizontalAdvance(Label(int(band))));
    Bars = QImage();
}

void TMemoryMapView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        MeasureLabels();
    QWidget::changeEvent(event);
}

QString TMemoryMapView::Label(int band) const {
    const TAreaUsage& usage = Usage[std::size_t(band)];
    const QString title = usage.Row > 0 ? TAreaCaptions::Caption(usage.Row) : tr("(kein Bereich)");
    return RangeText(usage.Range) + QStringLiteral("  ") + title;
}

QRect TMemoryMapView::BarRect(int band) const {
    const int left = Margin + LabelWidth() + Gap;
    // The bar leaves two pixels of its row free above and below. Its width stays at least 1 in a
    // widget too narrow for the labels, because a QImage of width zero is null.
    return {left, Margin + band * RowHeight() + 2, std::max(1, width() - Margin - left), RowHeight() - 4};
}

QRect TMemoryMapView::LegendRect() const {
    return {Margin, Margin + int(Usage.size()) * RowHeight() + Gap, width() - 2 * Margin, 2 * RowHeight()};
}

// Label and bar both count as the band. With rows of 20 pixels, y = 50 gives (50 - 8) / 20 = 2.
// Points above the margin must be turned away before the division, which rounds toward zero and
// would make them band 0.
int TMemoryMapView::BandAt(const QPoint& point) const {
    if (point.y() < Margin || point.x() < Margin || point.x() >= width() - Margin)
        return -1;
    const int band = (point.y() - Margin) / RowHeight();
    return band < int(Usage.size()) ? band : -1;
}

QString TMemoryMapView::ToolTip(int band) const {
    const TAreaUsage& usage = Usage.at(std::size_t(band));
    QString name = tr("kein Bereich");
    if (usage.Row > 0)
        name = TAreaCaptions::Caption(usage.Row) + QStringLiteral(" (") +
               QString::fromLatin1(usage.Name.data(), qsizetype(usage.Name.size())) + QChar(u')');
    return tr("%1\n%2, %3 Bytes\ngeschrieben: %4, davon 0xFF: %5\nnicht geschrieben: %6\n%7: %8 "
              "(ungeschriebene Bytes als FF)")
        .arg(name, RangeText(usage.Range), TNumberText::Grouped(usage.Range.Size()),
             TNumberText::Grouped(usage.Written), TNumberText::Grouped(usage.WrittenFF),
             TNumberText::Grouped(usage.Unwritten), QString::fromStdString(Checksum.Name),
             QString::fromStdString(Checksum.Hex(Checksums.at(std::size_t(band)))));
}

QString TMemoryMapView::BandName(int band) const {
    const TAreaUsage& usage = Usage.at(std::size_t(band));
    const QString caption = usage.Row > 0 ? TAreaCaptions::Caption(usage.Row) : tr("kein Bereich");
    return caption + QStringLiteral(", ") + RangeText(usage.Range);
}

QSize TMemoryMapView::sizeHint() const {
    return {std::max(minimumSizeHint().width(), Margin + LabelWidth() + Gap + 420 + Margin),
            minimumSizeHint().height()};
}

QSize TMemoryMapView::minimumSizeHint() const {
    // Estimates the legend's first row: three captions of this width, plus 120 pixels for boxes
    // and gaps.
    const int legend = fontMetrics().horizontalAdvance(tr("geschrieben, 0xFF")) * 3 + 120;
    const int width = std::max(Margin + LabelWidth() + Gap + 160 + Margin, legend);
    // The legend's lower edge depends on the bands and the font, not on the widget's height, so
    // this works before any layout. QRect::bottom() is the last row inside, hence the + 1.
    return {width, LegendRect().bottom() + 1 + Margin};
}

bool TMemoryMapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int band = BandAt(help->pos());
        // The tip closes when the pointer moves outside the rectangle given, here the bar.
        if (band >= 0)
            QToolTip::showText(help->globalPos(), ToolTip(band), this, BarRect(band));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TMemoryMapView::mouseMoveEvent(QMouseEvent* event) {
    const int band = BandAt(event->position().toPoint());
    const bool area = band >= 0 && Usage[std::size_t(band)].Row > 0;
    setCursor(area ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void TMemoryMapView::mousePressEvent(QMouseEvent* event) {
    const int band = BandAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && band >= 0 && Usage[std::size_t(band)].Row > 0) {
        Current = band;
        update();
        ChooseBand(band);
        return;
    }
    QWidget::mousePressEvent(event);
}

void TMemoryMapView::ChooseBand(int band) {
    if (band >= 0 && band < int(Usage.size()) && Usage[std::size_t(band)].Row > 0)
        emit AreaChosen(Usage[std::size_t(band)].Row);
}

void TMemoryMapView::keyPressEvent(QKeyEvent* event) {
    const int last = int(Usage.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveTo(Current - 1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveTo(Current + 1);
        return;
    case Qt::Key_Home:
        MoveTo(0);
        return;
    case Qt::Key_End:
        MoveTo(last);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ChooseBand(Current);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The current band is drawn as focused, its counts shown as the pointer shows them, and a screen reader
// told.
void TMemoryMapView::MoveTo(int band) {
    if (Usage.empty())
        return;
    Current = std::clamp(band, 0, int(Usage.size()) - 1);
    update();
    if (hasFocus()) {
        const QRect bar = BarRect(Current);
        QToolTip::showText(mapToGlobal(bar.bottomLeft()), ToolTip(Current), this, bar);
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(Current);
        QAccessible::updateAccessibility(&focus);
    }
}

// The window is the picture alone: its keys work as soon as it is shown.
void TMemoryMapView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus(Qt::ActiveWindowFocusReason);
}

void TMemoryMapView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TMemoryMapView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TMemoryMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (Usage.empty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QRect first = BarRect(0);
    const QSize wanted(qRound(first.width() * ratio), qRound(int(Usage.size()) * RowHeight() * ratio));
    if (Bars.isNull() || Bars.size() != wanted)
        RenderBars();
    painter.drawImage(QPoint(first.left(), Margin), Bars);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int band = 0; band < int(Usage.size()); ++band) {
        const QRect bar = BarRect(band);
        const QRect label(Margin, bar.top() - 2, LabelWidth(), RowHeight());
        const bool focused = band == Current && hasFocus();
        if (focused)
            painter.fillRect(label, palette().color(QPalette::Highlight));
        painter.setPen(focused ? palette().color(QPalette::HighlightedText)
                               : palette().color(Usage[std::size_t(band)].Row > 0 ? QPalette::Active
                                                                                  : QPalette::Disabled,
                                                 QPalette::WindowText));
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, Label(band));
        // Around the bar, so that a share of one pixel at its edge still shows.
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(bar.adjusted(-1, -1, 0, 0));
        if (focused) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(label.united(bar).adjusted(-2, 0, 1, 0));
        }
    }
    PaintLegend(painter);
}

void TMemoryMapView::PaintLegend(QPainter& painter) const {
    const QRect legend = LegendRect();
    const int box = fontMetrics().height() - 2;
    int x = legend.left();
    const int y = legend.top() + (RowHeight() - box) / 2;
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto& [kind, text] :
         {std::pair{Written, tr("geschrieben")}, std::pair{WrittenFF, tr("geschrieben, 0xFF")},
          std::pair{Unwritten, tr("nicht geschrieben")}}) {
        painter.fillRect(QRect(x, y, box, box), Colour(kind));
        painter.drawRect(QRect(x, y, box, box).adjusted(0, 0, -1, -1));
        x += box + 5;
        painter.drawText(QRect(x, legend.top(), legend.right() - x, RowHeight()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        x += fontMetrics().horizontalAdvance(text) + 20;
    }
    painter.drawText(
        QRect(legend.left(), legend.top() + RowHeight(), legend.width(), RowHeight()),
        Qt::AlignLeft | Qt::AlignVCenter,
        tr("Ein Klick oder Return auf einen Bereich listet ihn (Pfeiltasten wählen). „Texte 5 Byte“ hat "
           "keinen Bereich."));
}

// All bars in one image of device pixels, one band under the other; each pixel
// column stacks the shares of its bytes: written, written 0xFF, unwritten.
void TMemoryMapView::RenderBars() {
    const qreal ratio = devicePixelRatioF();
    const QRect first = BarRect(0);
    Bars = QImage(qRound(first.width() * ratio), qRound(int(Usage.size()) * RowHeight() * ratio),
                  QImage::Format_RGB32);
    Bars.fill(palette().color(QPalette::Window));
    for (int band = 0; band < int(Usage.size()); ++band) {
        // Image row 0 lies at Margin in the widget, so Margin is taken off before scaling.
        const int top = qRound((BarRect(band).top() - Margin) * ratio);
        const int bottom = qRound((BarRect(band).bottom() + 1 - Margin) * ratio);
        RenderBar(Bars, band, QRect(0, top, Bars.width(), bottom - top));
    }
    // With the ratio set, drawImage paints at logical size, while Bars.size() still gives device
    // pixels for the comparison in paintEvent.
    Bars.setDevicePixelRatio(ratio);
}

void TMemoryMapView::RenderBar(QImage& bars, int band, const QRect& rect) const {
    const std::vector<TPiece>& pieces = Pieces[std::size_t(band)];
    const std::size_t count = pieces.size();
    const int columns = rect.width();
    const int height = rect.height();
    for (int x = 0; x < columns; ++x) {
        // A column sums the pieces up to the next column's start, but at least one. Over 500
        // columns, 2048 pieces give column 0 pieces 0 to 3; a band of only 16 bytes repeats piece
        // 0 in columns 0 to 31.
        const std::size_t from = std::size_t(x) * count / std::size_t(columns);
        const std::size_t to = std::max(from + 1, std::size_t(x + 1) * count / std::size_t(columns));
        std::uint64_t bytes = 0, written = 0, ff = 0;
        for (std::size_t i = from; i < to && i < count; ++i) {
            bytes += pieces[i].Bytes;
            written += pieces[i].Written;
            ff += pieces[i].WrittenFF;
        }
        if (bytes == 0)
            continue;
        // Rounded up, so a single written byte in a column still shows.
        const auto share = [&](std::uint64_t n) {
            // At a height of 16, 1 byte of 1000 gives (16 + 999) / 1000 = 1 pixel.
            return int((n * std::uint64_t(height) + bytes - 1) / bytes);
        };
        const int plain = share(written - ff);
        // WrittenFF is part of Written, hence the subtraction above. Two shares rounded up can
        // exceed the height, so this one takes only what is left: 999 plain bytes and one 0xFF at
        // height 16 give 16 and 0. Unwritten bytes get the remainder.
        const int erased = std::min(height - plain, share(ff));
        for (int y = 0; y < height; ++y) {
            const QRgb colour = y < plain            ? Rgb(Written)
                                : y < plain + erased ? Rgb(WrittenFF)
                                                     : Rgb(Unwritten);
            // The cast relies on the 32-bit format that RenderBars chooses for the image.
            reinterpret_cast<QRgb*>(bars.scanLine(rect.top() + y))[rect.left() + x] = colour;
        }
    }
}
