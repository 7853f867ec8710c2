#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

// Compiler output files for the window tests: section "UserSoftware" with
// Intel HEX records (one's complement checksums) that fill an area.
class TX19Fixture {
public:
    static QByteArray Record(std::uint8_t type, std::uint16_t address,
                             const std::vector<std::uint8_t>& bytes) {
        unsigned sum = unsigned(bytes.size()) + (address >> 8) + (address & 0xFF) + type;
        QByteArray line = ":" + Hex(std::uint8_t(bytes.size())) + Hex(std::uint8_t(address >> 8)) +
                          Hex(std::uint8_t(address)) + Hex(type);
        for (std::uint8_t byte : bytes) {
            line += Hex(byte);
            sum += byte;
        }
        return line + Hex(std::uint8_t(~sum)) + "\r\n";
    }

    // The bytes from the image address on, with a segment record wherever a 64 KiB block begins.
    static QByteArray Section(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
        QByteArray text = "<UserSoftware>\r\n";
        std::uint32_t block = ~0u;
        for (std::size_t at = 0; at < bytes.size(); at += 16) {
            const std::uint32_t here = address + std::uint32_t(at);
            if (here >> 16 != block) {
                block = here >> 16;
                text += Record(2, 0, {std::uint8_t(block << 4), 0}); // segment block * 0x1000
            }
            const auto begin = bytes.begin() + std::ptrdiff_t(at);
            const auto end = bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), at + 16));
            text += Record(0, std::uint16_t(here), {begin, end});
        }
        return text + Record(1, 0, {});
    }

    static bool Write(const QString& path, const QByteArray& contents) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }

private:
    static QByteArray Hex(std::uint8_t byte) {
        return QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
    }
};
