#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where the window's own windows open: over the main window, as large as
// wanted where the screen's free area allows, and whole on that area.
class TWindowPlacement {
public:
    // Before the window is first shown; its frame is taken to be as wide as that of the other window.
    static void CentreOver(QWidget& window, const QWidget& over, QSize wanted);
    // The free area of the screen the widget is on (the primary screen before it has one).
    static QRect Available(const QWidget& widget);
    // Shown (again) in front of the others, with the keyboard.
    static void Bring(QWidget& window);
};
