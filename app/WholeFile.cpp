#include "WholeFile.h"

#include "FileSystemPath.h"
#include "InputPath.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

bool TWholeFile::Write(const QString& path, const TWriter& writer) {
    ErrorText.clear();
    const QFileInfo info(path);
    QTemporaryFile part(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX.part"));
    if (!part.open()) {
        ErrorText = part.errorString();
        return false;
    }
    part.close();
    if (!writer(part.fileName()))
        return false;
    // A new file gets the permissions a new file has, not the private ones of a temporary file.
    part.setPermissions(info.exists()
                            ? info.permissions()
                            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    std::filesystem::rename(TFileSystemPath::From(TInputPath::Bytes(part.fileName())),
                            TFileSystemPath::From(TInputPath::Bytes(path)), error);
    if (error) {
        ErrorText = QString::fromLocal8Bit(error.message());
        return false;
    }
    part.setAutoRemove(false);
    return true;
}

bool TWholeFile::Write(const QString& path, const QByteArray& bytes) {
    return Write(path, [this, &bytes](const QString& part) {
        QFile file(part);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
            return true;
        ErrorText = file.errorString();
        return false;
    });
}
