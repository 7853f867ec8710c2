/*
 * Paints the visible part of a picture enlarged by a whole-number zoom, with grid lines and
 * outlines over it. The scroll bars count screen pixels of the enlarged picture, so their values
 * and the zoom together turn viewport points into picture pixels and back. Changes of picture,
 * zoom or viewport size recompute the scroll ranges before the next paint. Mouse input leaves as
 * signals, while keys go to a handler first.
 */
#include "PictureCanvas.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Opaque: a translucent line blends pixel by pixel, tens of times slower over a whole screen.
const QColor GridColour(160, 160, 160);
const QColor GlyphGridColour(70, 100, 160);
const QColor ChangedColour(230, 30, 30);

} // namespace

TPictureCanvas::TPictureCanvas(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and Hovered would miss the
    // rest.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole viewport itself;
    // its first fill does that.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Bild"));
}

void TPictureCanvas::SetPicture(const TPicture* picture) {
    // Only the pointer is kept. The changed addresses stay as they are and apply to the new
    // picture too until SetChanged replaces them.
    Shown = picture;
    UpdateScrollBars();
    viewport()->update();
}

void TPictureCanvas::SetChanged(std::vector<std::uint32_t> addresses) {
    // PaintChanged searches this list by halves, so an unsorted one would miss addresses.
    Changed = std::move(addresses);
    viewport()->update();
}

void TPictureCanvas::SetZoom(int zoom) {
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    // An unchanged zoom also emits nothing, so a control that follows ZoomChanged and sets the
    // zoom back causes no loop.
    if (zoom == ZoomFactor)
        return;
    // The pixel at the viewport's top left stays there.
    const int x = horizontalScrollBar()->value() / ZoomFactor;
    const int y = verticalScrollBar()->value() / ZoomFactor;
    ZoomFactor = zoom;
    // The new ranges come before the new values, since a scroll bar clamps its value to the range
    // it has. From zoom 4 to 5, a value of 400 is pixel 100 and becomes 500, which the old range
    // might cut.
    UpdateScrollBars();
    horizontalScrollBar()->setValue(x * zoom);
    verticalScrollBar()->setValue(y * zoom);
    viewport()->update();
    emit ZoomChanged(zoom);
}

void TPictureCanvas::SetGrid(bool on) {
    Grid = on;
    viewport()->update();
}

void TPictureCanvas::UpdateScrollBars() {
    // Multiplied in 64 bits, so that the enlarged size cannot overflow an int here; without a
    // picture both ranges shrink to 0.
    const qint64 width = Shown != nullptr ? qint64(Shown->Width()) * ZoomFactor : 0;
    const qint64 height = Shown != nullptr ? qint64(Shown->Height()) * ZoomFactor : 0;
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, int(std::max<qint64>(0, width - view.width())));
    verticalScrollBar()->setRange(0, int(std::max<qint64>(0, height - view.height())));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setSingleStep(ZoomFactor);
    verticalScrollBar()->setSingleStep(ZoomFactor);
}

bool TPictureCanvas::PixelAt(const QPoint& point, unsigned& x, unsigned& y) const {
    // Negative points are refused first, because division rounds towards zero and would turn -3 at
    // zoom 4 into pixel 0.
    if (Shown == nullptr || point.x() < 0 || point.y() < 0)
        return false;
    const qint64 px = (qint64(point.x()) + horizontalScrollBar()->value()) / ZoomFactor;
    const qint64 py = (qint64(point.y()) + verticalScrollBar()->value()) / ZoomFactor;
    if (px >= Shown->Width() || py >= Shown->Height())
        return false;
    x = unsigned(px);
    y = unsigned(py);
    return true;
}

TPixelRect TPictureCanvas::VisiblePixels() const {
    if (Shown == nullptr)
        return {};
    const qint64 left = horizontalScrollBar()->value();
    const qint64 top = verticalScrollBar()->value();
    const QSize view = viewport()->size();
    const qint64 x0 = left / ZoomFactor;
    const qint64 y0 = top / ZoomFactor;
    // Rounded up, so that a pixel cut by the far edge is included. At zoom 4, scrolled by 6 in a
    // view 10 wide, x0 is 1 and x1 is 19 / 4 = 4: pixels 1 to 3.
    const qint64 x1 = std::min<qint64>(Shown->Width(), (left + view.width() + ZoomFactor - 1) / ZoomFactor);
    const qint64 y1 = std::min<qint64>(Shown->Height(), (top + view.height() + ZoomFactor - 1) / ZoomFactor);
    if (x1 <= x0 || y1 <= y0)
        return {unsigned(x0), unsigned(y0), 0, 0};
    return {unsigned(x0), unsigned(y0), unsigned(x1 - x0), unsigned(y1 - y0)};
}

void TPictureCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Mid));
    // Stored before the early returns, so LastRendered also tells of a frame with no pixels.
    Rendered = VisiblePixels();
    if (Shown == nullptr || Rendered.Width == 0 || Rendered.Height == 0)
        return;
    QImage image(int(Rendered.Width), int(Rendered.Height), QImage::Format_RGB888);
    if (image.isNull())
        return;
    // The line length is passed along because QImage pads its lines to 4 bytes: 3 pixels take 9
    // bytes but a line has 12.
    Shown->Render(Rendered, image.bits(), std::size_t(image.bytesPerLine()));
    // Zero or negative when the first pixel is partly scrolled out: scrolled by 6 at zoom 4, pixel
    // 1 starts at 4 - 6 = -2.
    const QPoint origin(int(Rendered.X) * ZoomFactor - horizontalScrollBar()->value(),
                        int(Rendered.Y) * ZoomFactor - verticalScrollBar()->value());
    painter.drawImage(QRect(origin, image.size() * ZoomFactor), image);
    if (Grid)
        PaintGrid(painter, Rendered, origin);
    // Drawn last, so that the outlines lie over the grid.
    if (!Changed.empty())
        PaintChanged(painter, Rendered, origin);
}

// Lines between the pixels from GridZoom on; with glyphs, around each glyph's cell at every zoom.
void TPictureCanvas::PaintGrid(QPainter& painter, const TPixelRect& rect, const QPoint& origin) const {
    const int z = ZoomFactor;
    const int right = origin.x() + int(rect.Width) * z;
    const int bottom = origin.y() + int(rect.Height) * z;
    if (z >= GridZoom) {
        QVector<QLine> lines;
        // Each direction has one line more than it has pixels, hence the 2.
        lines.reserve(qsizetype(rect.Width) + qsizetype(rect.Height) + 2);
        for (unsigned i = 0; i <= rect.Width; ++i)
            lines.append(QLine(origin.x() + int(i) * z, origin.y(), origin.x() + int(i) * z, bottom));
        for (unsigned i = 0; i <= rect.Height; ++i)
            lines.append(QLine(origin.x(), origin.y() + int(i) * z, right, origin.y() + int(i) * z));
        painter.setPen(QPen(GridColour, 0));
        painter.drawLines(lines);
    }
    const TPictureSpec& spec = Shown->Spec();
    if (!spec.Glyphs() || z < 2)
        return;
    // The one-pixel gap after each glyph holds the line.
    painter.setPen(GlyphGridColour);
    // Glyphs 8 wide make cells of 9, with gaps in columns 8, 17 and 26. The loops count in picture
    // pixels, so the lines stay with their glyphs while scrolling; z / 2 puts them in the middle
    // of the enlarged gap.
    const unsigned cellX = spec.GlyphWidth + 1;
    const unsigned cellY = spec.GlyphHeight + 1;
    for (unsigned x = rect.X; x < rect.X + rect.Width; ++x)
        if (x % cellX == spec.GlyphWidth) {
            const int at = origin.x() + int(x - rect.X) * z + z / 2;
            painter.drawLine(at, origin.y(), at, bottom);
        }
    for (unsigned y = rect.Y; y < rect.Y + rect.Height; ++y)
        if (y % cellY == spec.GlyphHeight) {
            const int at = origin.y() + int(y - rect.Y) * z + z / 2;
            painter.drawLine(origin.x(), at, right, at);
        }
}

void TPictureCanvas::PaintChanged(QPainter& painter, const TPixelRect& rect, const QPoint& origin) const {
    const int z = ZoomFactor;
    QVector<QRect> outlines;
    for (unsigned y = rect.Y; y < rect.Y + rect.Height; ++y)
        for (unsigned x = rect.X; x < rect.X + rect.Width; ++x) {
            const TPixelOrigin pixel = Shown->At(x, y);
            // The address is looked at only for a drawn pixel. A one-pixel pen covers one more
            // than the rectangle's size, so z - 1 keeps the outline within its pixel: at zoom 4 a
            // size of 3 covers 4. The lower limit of 1 keeps the rectangle from being empty at
            // zoom 1.
            if (pixel.Drawn && std::binary_search(Changed.begin(), Changed.end(), pixel.Address))
                outlines.append(QRect(origin.x() + int(x - rect.X) * z, origin.y() + int(y - rect.Y) * z,
                                      std::max(z - 1, 1), std::max(z - 1, 1)));
        }
    painter.setPen(QPen(ChangedColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(outlines);
}

void TPictureCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The ranges depend on the viewport's size: a larger view leaves less to scroll.
    UpdateScrollBars();
}

void TPictureCanvas::mouseMoveEvent(QMouseEvent* event) {
    unsigned x = 0;
    unsigned y = 0;
    const bool inside = PixelAt(event->position().toPoint(), x, y);
    // Sent outside the picture as well, with 0 for both coordinates, so that a listener can drop
    // what it showed.
    emit Hovered(inside, x, y);
}

void TPictureCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    unsigned x = 0;
    unsigned y = 0;
    if (event->button() == Qt::LeftButton && PixelAt(event->position().toPoint(), x, y))
        emit Clicked(x, y);
}

void TPictureCanvas::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    // No move event reports that the pointer has left, so this one does.
    emit Hovered(false, 0, 0);
}

void TPictureCanvas::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const int steps = event->angleDelta().y();
    // One zoom step per event, however far the wheel turned; a purely sideways turn changes
    // nothing but is still accepted.
    if (steps != 0)
        SetZoom(ZoomFactor + (steps > 0 ? 1 : -1));
    event->accept();
}

void TPictureCanvas::keyPressEvent(QKeyEvent* event) {
    // The handler sees each key first; those it refuses reach the scroll area, whose arrow and
    // page keys scroll.
    if (KeyHandler && KeyHandler(*event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
