#include "WholeFile.h"

#include "FileReplace.h"
#include "FileSystemPath.h"
#include "InputPath.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

bool TWholeFile::Write(const QString& path, const TWriter& writer) {
    ErrorText.clear();
    const QFileInfo info(path);
    QString part;
    {
        QTemporaryFile made(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                            QStringLiteral(".XXXXXX.part"));
        if (!made.open()) {
            ErrorText = made.errorString();
            return false;
        }
        made.setAutoRemove(false);
        part = made.fileName();
    } // A temporary file keeps its handle until it goes, and Windows renames no open file.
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
    ErrorText.clear();
    // Absolute, so that a file named "-" is a file and not standard output.
    const std::string target = TInputPath::Bytes(QFileInfo(path).absoluteFilePath());
    errno = 0;
    if (TFileReplace::Write(target, std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return true;
    ErrorText = Cause(errno);
    return false;
}

QString TWholeFile::Cause(int error) {
    switch (error) {
    case ENOENT:
        return tr("der Ordner ist nicht da");
    case ENOTDIR:
        return tr("ein Teil des Pfads ist kein Ordner");
    case EACCES:
    case EPERM:
        return tr("keine Berechtigung");
    case EROFS:
        return tr("der Datenträger ist schreibgeschützt");
    case ENOSPC:
        return tr("der Datenträger ist voll");
    case EISDIR:
        return tr("das ist ein Ordner");
    case ENAMETOOLONG:
        return tr("der Name ist zu lang");
    case ELOOP:
        return tr("zu viele symbolische Verknüpfungen");
    case 0:
        return tr("unbekannter Fehler");
    default:
        return tr("Systemfehler %1").arg(error);
    }
}
