#pragma once

class QMainWindow;
class QWidget;

// The main window on its screen: centred where it fits; on a screen too small for it (a large scale
// factor) it fills the available room from the top, and its form scrolls below the menu bar. Once the
// window manager's frame is known (when the window is shown, or with a window manager that frames it
// later, when that moves the window) the window shrinks once so that frame and all stay on the screen.
class TScreenFit {
public:
    explicit TScreenFit(QMainWindow& window) : Window(window) {}

    // Before the window is first shown; the form is its central widget.
    void Fit(QWidget& form);
    void Shown() { KeepOnScreen(); }
    void Moved();

private:
    void KeepOnScreen();

    QMainWindow& Window;
    // The form lies in a scroll area: the screen is too small for it.
    bool Scrolled = false;
    // The frame was known when the window was last fitted to the screen.
    bool FramedOnScreen = false;
};
