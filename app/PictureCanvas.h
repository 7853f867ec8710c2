#pragma once

#include "Picture.h"

#include <QAbstractScrollArea>

#include <cstdint>
#include <functional>
#include <vector>

// The pixels of a picture at an integer zoom, scrolled: only the visible rectangle is rendered (through
// TPicture::Render) and scaled up while painting, so a frame costs the visible pixels, whatever the zoom.
// From zoom 4 on a grid lies between the pixels; the pixels of changed bytes are outlined.
class TPictureCanvas : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 16;
    static constexpr int GridZoom = 4;

    explicit TPictureCanvas(QWidget* parent);

    // The picture outlives its showing here; null shows nothing.
    void SetPicture(const TPicture* picture);
    // The addresses whose pixels are outlined, ascending.
    void SetChanged(std::vector<std::uint32_t> addresses);
    void SetZoom(int zoom);
    int Zoom() const { return ZoomFactor; }
    void SetGrid(bool on);
    // The picture's pixel under a point of the viewport; false outside the picture.
    bool PixelAt(const QPoint& point, unsigned& x, unsigned& y) const;
    // The picture's pixels that the viewport shows, clipped to the picture.
    TPixelRect VisiblePixels() const;
    // The rectangle of the latest frame's render.
    TPixelRect LastRendered() const { return Rendered; }
    // A key the canvas does not take itself goes to the handler; true when it took it.
    void SetKeyHandler(std::function<bool(QKeyEvent&)> handler) { KeyHandler = std::move(handler); }

signals:
    void Hovered(bool inside, unsigned x, unsigned y);
    void Clicked(unsigned x, unsigned y);
    void ZoomChanged(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateScrollBars();
    void PaintGrid(QPainter& painter, const TPixelRect& rect, const QPoint& origin) const;
    void PaintChanged(QPainter& painter, const TPixelRect& rect, const QPoint& origin) const;

    const TPicture* Shown = nullptr;
    std::vector<std::uint32_t> Changed;
    int ZoomFactor = 4;
    bool Grid = true;
    TPixelRect Rendered;
    std::function<bool(QKeyEvent&)> KeyHandler;
};
