#include "WholeFile.h"

#include "FileReplace.h"
#include "InputPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <cerrno>
#include <string>
#include <string_view>

// The writer fills a file of the temporary folder, whose bytes then go to the path as any others do.
bool TWholeFile::Write(const QString& path, const TWriter& writer) {
    ErrorText.clear();
    QString part;
    {
        QTemporaryFile made(QDir::tempPath() + QStringLiteral("/Disassembler-XXXXXX.part"));
        if (!made.open()) {
            ErrorText = tr("im Ordner für Zwischendateien (%1) lässt sich keine Datei anlegen")
                            .arg(QDir::toNativeSeparators(QDir::tempPath()));
            return false;
        }
        made.setAutoRemove(false);
        part = made.fileName();
    } // A temporary file keeps its handle until it goes, and Windows lets no other handle write it.
    const auto removePart = qScopeGuard([&part] { QFile::remove(part); });
    if (!writer(part))
        return false;
    QFile written(part);
    if (!written.open(QIODevice::ReadOnly)) {
        ErrorText = tr("die Zwischendatei %1 lässt sich nicht lesen").arg(QDir::toNativeSeparators(part));
        return false;
    }
    return Write(path, written.readAll());
}

bool TWholeFile::Write(const QString& path, const QByteArray& bytes) {
    ErrorText.clear();
    // Absolute, so that a file named "-" is a file and not standard output.
    const std::string target = TInputPath::Bytes(QFileInfo(path).absoluteFilePath());
    errno = 0;
    if (TFileReplace::Write(target, std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return true;
    const int error = errno;
    // A folder that is there but makes no file (/proc) gives the cause of a missing one.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    ErrorText = error == ENOENT && folder.isDir() ? tr("in diesem Ordner lässt sich keine Datei anlegen")
                                                  : Cause(error);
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
    case EFBIG:
        return tr("die Datei wird größer, als das System erlaubt");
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
