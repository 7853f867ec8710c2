/*
 * Opens a regular file and reads byte ranges from it, checking each against the size taken at
 * opening.
 */
#include "BinaryFile.h"

#include "FileSystemPath.h"

#include <filesystem>
#include <system_error>

TBinaryFile::TBinaryFile(const std::string& text) {
    const std::filesystem::path path = TFileSystemPath::From(text);
    std::error_code error;
    // Folders, devices and missing files stop here and leave bOpen false, so later reads fail.
    if (!std::filesystem::is_regular_file(path, error))
        return;
    cbSize = std::filesystem::file_size(path, error);
    if (error)
        return;
    Stream.open(path, std::ios::binary);
    bOpen = Stream.is_open();
}

bool TBinaryFile::Read(std::uint64_t pos, std::uint64_t count, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    // Subtracting avoids an overflow in pos + count, and testing pos first keeps the subtraction
    // from wrapping. With 100 bytes, pos 90 and count 11 fail because 11 > 10.
    if (!bOpen || pos > cbSize || count > cbSize - pos)
        return false;
    bytes.resize(static_cast<std::size_t>(count));
    // Flags left by a failed read would make seekg and read fail too.
    Stream.clear();
    Stream.seekg(static_cast<std::streamoff>(pos));
    Stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (!Stream || static_cast<std::uint64_t>(Stream.gcount()) != count) {
        bytes.clear();
        return false;
    }
    return true;
}
