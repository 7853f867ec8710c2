#pragma once

#include "CompilerOutput.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

// Compiler output files for the window tests: section "UserSoftware" with
// Intel HEX records (one's complement checksums) that fill an area.
class TX19Fixture {
public:
    static QByteArray Record(std::uint8_t type, std::uint16_t address,
                             const std::vector<std::uint8_t>& bytes) {
        return QByteArray::fromStdString(CompilerOutput::Record(type, address, bytes));
    }

    // The bytes from the image address on, with a segment record wherever a 64 KiB block begins.
    static QByteArray Section(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
        return QByteArray::fromStdString("<UserSoftware>\r\n" + CompilerOutput::Records({{address, bytes}}) +
                                         CompilerOutput::EndRecord());
    }

    static bool Write(const QString& path, const QByteArray& contents) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }
};
