#include "ScreenFit.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

void TScreenFit::Fit(QWidget& form) {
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
    auto* scroll = new QScrollArea(&Window);
    scroll->setObjectName(QStringLiteral("FormScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    Window.takeCentralWidget();
    scroll->setWidget(&form);
    Window.setCentralWidget(scroll);
    Window.resize(needed.boundedTo(available.size()));
    Window.move(available.topLeft());
    Scrolled = true;
}

void TScreenFit::Moved() {
    if (!FramedOnScreen)
        KeepOnScreen();
}

void TScreenFit::KeepOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!Scrolled || screen == nullptr || !Window.isVisible())
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = Window.frameGeometry();
    FramedOnScreen = frame != Window.geometry();
    const QSize over(std::max(0, frame.width() - available.width()),
                     std::max(0, frame.height() - available.height()));
    if (!available.contains(frame)) {
        Window.resize(Window.size() - over);
        Window.move(available.topLeft());
    }
}
