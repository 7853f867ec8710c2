#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

// Writes a file whole or not at all. The bytes go through the platform's
// writer (FileReplace.h): a regular file keeps its mode and owner and is
// replaced at the end of its chain of symbolic links, a device or FIFO is
// written as it is. A failed write leaves the file as it was and nothing
// beside it.
class TWholeFile {
    Q_DECLARE_TR_FUNCTIONS(TWholeFile)

public:
    // Fills the file it is given (a temporary one, for a writer that can only
    // name a file); false when it could not write all of it.
    using TWriter = std::function<bool(const QString& part)>;

    // False when the file was not replaced; Error() then says why, unless the
    // writer failed without saying.
    bool Write(const QString& path, const TWriter& writer);
    bool Write(const QString& path, const QByteArray& bytes);
    const QString& Error() const { return ErrorText; }

    // Why a write failed, in German, from the cause the system gave.
    static QString Cause(int error);

private:
    QString ErrorText;
};
