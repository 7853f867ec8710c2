#pragma once

class QMainWindow;
class QWidget;

// The main window on its screen: centred where it fits. On a screen too small for it (a large scale
// factor) it fills the available room from the top: the form becomes smaller than specified, its memo,
// find bar and status bar in view and its left column scrolling. Once the window manager's frame is known
// (when the window is shown, or with a window manager that frames it later, when that moves the window) the
// window shrinks once so that frame and all stay on the screen.
class TScreenFit {
public:
    explicit TScreenFit(QMainWindow& window) : Window(window) {}

    // Before the window is first shown; the form is its central widget.
    void Fit(QWidget& form);
    void Shown() { KeepOnScreen(); }
    void Moved();

private:
    void KeepOnScreen();
    // The form's smallest size lowered by the part of the window that does not fit.
    void Shrink(int width, int height);

    QMainWindow& Window;
    QWidget* Form = nullptr;
    // The form is smaller than specified: the screen is too small for it.
    bool Shrunk = false;
    // The frame was known when the window was last fitted to the screen.
    bool FramedOnScreen = false;
};
