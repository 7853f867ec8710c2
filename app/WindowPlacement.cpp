/*
 * Sizes and places one window over another within the free area of the other's screen. CentreOver
 * settles the size first, since the position depends on it; without a screen it changes nothing.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect TWindowPlacement::Available(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void TWindowPlacement::CentreOver(QWidget& window, const QWidget& over, QSize wanted) {
    const QRect available = Available(over);
    if (available.isEmpty())
        return;
    const QSize frame = over.frameGeometry().size() - over.size();
    // The minimum size is applied last, so it wins over a smaller free area.
    const QSize size = wanted.boundedTo(available.size() - frame).expandedTo(window.minimumSize());
    window.resize(size);
    const QSize outer = size + frame;
    QPoint topLeft = over.frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    // Free from 0 to 1919 and 800 wide outside, x ends within 0 to 1120; the max keeps the bounds
    // in order for a window wider than the area.
    topLeft.setX(std::clamp(topLeft.x(), available.left(),
                            std::max(available.left(), available.right() + 1 - outer.width())));
    topLeft.setY(std::clamp(topLeft.y(), available.top(),
                            std::max(available.top(), available.bottom() + 1 - outer.height())));
    window.move(topLeft);
}

void TWindowPlacement::Bring(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}
