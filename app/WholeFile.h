#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes a file whole or not at all: everything goes to a hidden file beside
// it, which takes the file's place only once it is complete. A failed write
// leaves the file as it was and nothing beside it.
class TWholeFile {
public:
    // Fills the file it is given; false when it could not write all of it.
    using TWriter = std::function<bool(const QString& part)>;

    // False when the file was not replaced; Error() then says why, unless the
    // writer failed without saying.
    bool Write(const QString& path, const TWriter& writer);
    bool Write(const QString& path, const QByteArray& bytes);
    const QString& Error() const { return ErrorText; }

private:
    QString ErrorText;
};
