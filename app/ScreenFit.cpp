/*
 * Centres the window on the primary screen if its smallest size fits there; otherwise lowers the
 * form's minimum by the excess and starts at the top left. Fit has to come first: it stores the
 * form and sets Shrunk, without which the later passes do nothing. Those passes measure again with
 * the frame included, and Moved stops asking once a frame was seen.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

void TScreenFit::Fit(QWidget& form) {
    Form = &form;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize needed = Window.minimumSizeHint();
    if (needed.width() <= available.width() && needed.height() <= available.height()) {
        Window.resize(needed);
        Window.move(available.center() - Window.rect().center());
        return;
    }
    Shrink(needed.width() - available.width(), needed.height() - available.height());
    Window.resize(needed.boundedTo(available.size()));
    Window.move(available.topLeft());
    Shrunk = true;
}

void TScreenFit::Moved() {
    if (!FramedOnScreen)
        KeepOnScreen();
}

void TScreenFit::KeepOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!Shrunk || screen == nullptr || !Window.isVisible())
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = Window.frameGeometry();
    // Until the window manager has added its frame, both rectangles are the same.
    FramedOnScreen = frame != Window.geometry();
    const QSize over(std::max(0, frame.width() - available.width()),
                     std::max(0, frame.height() - available.height()));
    if (!available.contains(frame)) {
        Shrink(over.width(), over.height());
        Window.resize(Window.size() - over);
        Window.move(available.topLeft());
    }
}

void TScreenFit::Shrink(int width, int height) {
    if (Form == nullptr)
        return;
    // A negative excess counts as 0, so a direction that fits keeps its minimum.
    Form->setMinimumSize(Form->minimumSize() - QSize(std::max(0, width), std::max(0, height)));
    // The window's own smallest size follows at once, so that it can be made as small.
    if (QLayout* layout = Window.layout())
        layout->activate();
}
