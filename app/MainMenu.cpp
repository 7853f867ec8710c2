/*
 * Builds four menus that start hidden and are revealed with their first entry. Menus and actions
 * belong to Qt's object tree, so the plain pointers kept and returned here are not to be deleted.
 */
#include "MainMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* NewMenu(QMenuBar& bar, const QString& name, const QString& title) {
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(name);
    // A menu shows once it has an entry.
    menu->menuAction()->setVisible(false);
    return menu;
}

} // namespace

TMainMenu::TMainMenu(QMenuBar& bar)
    : MenuDatei(
          NewMenu(bar, QStringLiteral("MenuDatei"), QCoreApplication::translate("TMainMenu", "&Datei"))),
      MenuBearbeiten(NewMenu(bar, QStringLiteral("MenuBearbeiten"),
                             QCoreApplication::translate("TMainMenu", "&Bearbeiten"))),
      MenuAnsicht(
          NewMenu(bar, QStringLiteral("MenuAnsicht"), QCoreApplication::translate("TMainMenu", "&Ansicht"))),
      MenuHilfe(
          NewMenu(bar, QStringLiteral("MenuHilfe"), QCoreApplication::translate("TMainMenu", "&Hilfe"))) {}

QAction* TMainMenu::Add(QMenu& menu, const QString& name, const QString& text, const QKeySequence& keys,
                        std::function<void()> handler) {
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    // An empty sequence leaves the entry without a shortcut.
    action->setShortcut(keys);
    menu.menuAction()->setVisible(true);
    // The action is also the connection's context, so the handler goes when the action does. The
    // lambda drops the checked flag that triggered carries.
    QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)] { handler(); });
    return action;
}

QAction* TMainMenu::AddToggle(QMenu& menu, const QString& name, const QString& text,
                              std::function<void(bool)> handler) {
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    menu.menuAction()->setVisible(true);
    // toggled also fires when code calls setChecked, but only on a real change of state, so a
    // handler may set the same state again without calling itself endlessly.
    QObject::connect(action, &QAction::toggled, action,
                     [handler = std::move(handler)](bool on) { handler(on); });
    return action;
}
