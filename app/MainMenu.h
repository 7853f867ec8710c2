#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

// The window's menu bar: four menus in the window's language. Every entry
// is added through Add, so a new function of the window is one line there.
class TMainMenu {
public:
    explicit TMainMenu(QMenuBar& bar);

    QMenu& Datei() const { return *MenuDatei; }
    QMenu& Bearbeiten() const { return *MenuBearbeiten; }
    QMenu& Ansicht() const { return *MenuAnsicht; }
    QMenu& Hilfe() const { return *MenuHilfe; }

    // The entry's object name lets tests and scripts find it.
    QAction* Add(QMenu& menu, const QString& name, const QString& text, const QKeySequence& keys,
                 std::function<void()> handler);
    // A ticked entry; the handler gets the new state.
    QAction* AddToggle(QMenu& menu, const QString& name, const QString& text,
                       std::function<void(bool)> handler);

private:
    QMenu* MenuDatei;
    QMenu* MenuBearbeiten;
    QMenu* MenuAnsicht;
    QMenu* MenuHilfe;
};
