/*
 * Both overloads run through the one that takes a writer: it creates the part file, has the writer
 * fill it, sets its permissions and renames it over the target. They share ErrorText, which is
 * cleared at the start of a call and holds what a failing step reports.
 */
#include "WholeFile.h"

#include "FileSystemPath.h"
#include "InputPath.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

bool TWholeFile::Write(const QString& path, const TWriter& writer) {
    ErrorText.clear();
    const QFileInfo info(path);
    QString part;
    {
        // The same directory keeps the rename within one file system; across two it would fail.
        QTemporaryFile made(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                            QStringLiteral(".XXXXXX.part"));
        if (!made.open()) {
            ErrorText = made.errorString();
            return false;
        }
        // Otherwise the end of this block would delete the file before the writer gets it.
        made.setAutoRemove(false);
        part = made.fileName();
    } // A temporary file keeps its handle until it goes, and Windows renames no open file.
    // Covers each return from here on, and a writer that throws.
    auto removePart = qScopeGuard([&part] { QFile::remove(part); });
    if (!writer(part))
        return false;
    // A new file gets the permissions a new file has, not the private ones of a temporary file.
    QFile::setPermissions(part, info.exists() ? info.permissions()
                                              : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                    QFile::ReadOther);
    std::error_code error;
    std::filesystem::rename(TFileSystemPath::From(TInputPath::Bytes(part)),
                            TFileSystemPath::From(TInputPath::Bytes(path)), error);
    if (error) {
        ErrorText = QString::fromLocal8Bit(error.message());
        return false;
    }
    removePart.dismiss();
    return true;
}

bool TWholeFile::Write(const QString& path, const QByteArray& bytes) {
    return Write(path, [this, &bytes](const QString& part) {
        QFile file(part);
        // The flush brings out a write error while it can still be reported; closing the file
        // returns no result.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
            return true;
        ErrorText = file.errorString();
        return false;
    });
}
