/*
 * Makes a group of radio buttons act as one stop for the keyboard. The constructor puts this
 * object as event filter on each button, and eventFilter then sees their key presses and focus
 * changes before they do. It uses Chosen to find the checked button and Beyond to find where Tab
 * leaves the group. The button list must not be empty.
 */
#include "AreaKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <utility>

TAreaKeys::TAreaKeys(QList<QRadioButton*> buttons, std::function<void()> start, QObject* parent)
    : QObject(parent), Buttons(std::move(buttons)), Start(std::move(start)) {
    for (QRadioButton* button : Buttons)
        button->installEventFilter(this);
}

QRadioButton* TAreaKeys::Chosen() const {
    const auto chosen =
        std::find_if(Buttons.begin(), Buttons.end(), [](const QRadioButton* b) { return b->isChecked(); });
    return chosen != Buttons.end() ? *chosen : nullptr;
}

QWidget* TAreaKeys::Beyond(bool forward) const {
    QWidget* widget = forward ? Buttons.last() : Buttons.first();
    // The focus chain is a ring, so meeting either end button again means that nothing beyond took
    // Tab. The step limit ends the walk even if neither is met.
    for (int steps = 0; steps < 1000; ++steps) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (widget == Buttons.first() || widget == Buttons.last())
            return nullptr;
        const bool button = std::find(Buttons.begin(), Buttons.end(), widget) != Buttons.end();
        if (!button && (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisible() &&
            widget->isEnabled())
            return widget;
    }
    return nullptr;
}

bool TAreaKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The button itself would ignore the key.
            Start();
            return true;
        }
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                           key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        auto* focused = qobject_cast<QRadioButton*>(watched);
        // The focused button is checked first and the event then goes on to Qt, which moves from
        // there.
        if (arrow && Chosen() == nullptr && focused != nullptr)
            // Qt's arrows pick the next area only when the one they leave is picked.
            focused->setChecked(true);
        const bool tab = key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) == 0;
        // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held; both count as
        // backward.
        const bool backtab = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && !tab);
        if ((tab || backtab) && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            if (QWidget* next = Beyond(tab))
                next->setFocus(tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // The key is consumed even when Beyond found nothing, so the focus then stays where it
            // is.
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QRadioButton* chosen = Chosen();
        // The check against watched ends the redirect: the chosen button gets a FocusIn of its own
        // with the same reason.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && chosen != nullptr &&
            chosen != watched)
            chosen->setFocus(reason);
    }
    return QObject::eventFilter(watched, event);
}
