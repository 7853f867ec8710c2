/*
 * Supplies a file dialog with the style's standard icons and with type names made from suffixes,
 * and sets the dialog up to use them. One provider serves the dialogs passed to Use, as a dialog
 * does not take ownership of it.
 */
#include "NameIconProvider.h"

#include "DialogCompleter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>

QIcon TNameIconProvider::icon(IconType type) const {
    switch (type) {
    case Computer:
        return QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    case Drive:
        return QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
    case Folder:
        return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    default:
        return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    }
}

QIcon TNameIconProvider::icon(const QFileInfo& info) const {
    return icon(info.isDir() ? Folder : File);
}

QString TNameIconProvider::type(const QFileInfo& info) const {
    if (info.isDir())
        return QStringLiteral("Ordner");
    const QString suffix = info.suffix();
    // Only the part behind the last dot counts: "a.tar.gz" becomes "GZ-Datei".
    return suffix.isEmpty() ? QStringLiteral("Datei") : suffix.toUpper() + QStringLiteral("-Datei");
}

void TNameIconProvider::Use(QFileDialog& dialog) {
    static TNameIconProvider provider; // outlives every dialog
    // Added to the options already set, and before the provider and the guard, which need Qt's own
    // dialog rather than the system's.
    dialog.setOptions(dialog.options() | QFileDialog::DontUseNativeDialog |
                      QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setIconProvider(&provider);
    // Every file dialog passes here, its widgets made by the options above.
    TDialogCompleter::Guard(dialog);
}
