#pragma once

#include <QAbstractFileIconProvider>

// The icons and types of a file dialog judged by the names alone: a folder or a file, and the file's
// suffix. No file is opened to tell its type, so a slow or hostile file cannot hold the dialog up.
//
//   TNameIconProvider icons;
//   dialog.setIconProvider(&icons);     // lives as long as the dialog
class TNameIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
