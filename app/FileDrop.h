#pragma once

#include <QObject>
#include <QString>

class QMimeData;

// A file dropped on the window or on one of its controls (the edit, the memo): the drag of a local file is
// accepted wherever it goes, its drop says which file.
class TFileDrop : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Takes the drags over the widget; the widget must accept drops or have a parent that does.
    void Watch(QObject& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void Dropped(const QString& file);

private:
    static QString File(const QMimeData* data);
};
