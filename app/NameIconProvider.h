#pragma once

#include <QAbstractFileIconProvider>

class QFileDialog;

// The icons and types of a file dialog judged by the names alone: a folder or a file, and the file's
// suffix. No file is opened to tell its type, so a slow or hostile file cannot hold the dialog up.
//
//   TNameIconProvider::Use(dialog);     // Qt's own dialog, with the program's one provider
class TNameIconProvider : public QAbstractFileIconProvider {
public:
    // Every file dialog of the program: Qt's own (whose listing the provider judges) with no folder's own
    // icon read either, and its completion list shown only while it is (TDialogCompleter).
    static void Use(QFileDialog& dialog);

    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
