// The least a Qt 6 program with a main window and a plain text edit does to
// start: what start_time holds the window's start against.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.resize(800, 600);
    window.show();
    return application.exec();
}
