/*
 * Puts one event filter on the completion popups of a file dialog, which hides them when the
 * dialog finishes and again when one is shown while the dialog is not visible.
 */
#include "DialogCompleter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QTimer>

TDialogCompleter::TDialogCompleter(QFileDialog& dialog) : QObject(&dialog), Dialog(dialog) {}

void TDialogCompleter::Guard(QFileDialog& dialog) {
    // A second call finds the guard among the dialog's direct children and leaves, so filter and
    // connection are not doubled.
    if (dialog.findChild<TDialogCompleter*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto* guard = new TDialogCompleter(dialog);
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        completer->popup()->installEventFilter(guard);
    connect(&dialog, &QDialog::finished, guard, [&dialog] {
        for (QCompleter* completer : dialog.findChildren<QCompleter*>())
            completer->popup()->hide();
    });
}

bool TDialogCompleter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !Dialog.isVisible()) {
        auto* popup = static_cast<QWidget*>(watched);
        // Hidden once Qt has finished showing it.
        QTimer::singleShot(0, popup, &QWidget::hide);
    }
    return QObject::eventFilter(watched, event);
}
