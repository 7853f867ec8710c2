/*
 * Filters the drag and drop events of watched widgets: those carrying a local file are accepted
 * and end here, and others pass on to the widget.
 */
#include "FileDrop.h"

#include <QDropEvent>
#include <QMimeData>

QString TFileDrop::File(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // Only the first of several dropped files counts.
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool TFileDrop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!File(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (const QString file = File(drop->mimeData()); !file.isEmpty()) {
            emit Dropped(file);
            drop->acceptProposedAction();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
