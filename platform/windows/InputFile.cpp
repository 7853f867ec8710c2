#include "InputFile.h"

#include "WideText.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <climits>

TInputFile::~TInputFile() {
    Close();
}

bool TInputFile::OpenRegular(const std::string& path) {
    return Open(path, false);
}

bool TInputFile::OpenFileOrPipe(const std::string& path) {
    return Open(path, true);
}

// A device name (NUL, CON, COM1) opens a device and a folder opens nothing:
// only a file on a disk is taken, and with pipes a named pipe.
bool TInputFile::Open(const std::string& path, bool pipes) {
    Close();
    bool ok = false;
    const std::wstring wide = TWideText::FromUtf8(path, ok);
    if (!ok || wide.empty())
        return false;
    const HANDLE file = CreateFileW(TWideText::LongPath(wide).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool pipe = pipes && GetFileType(file) == FILE_TYPE_PIPE;
    if (!pipe && (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
                  (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
        CloseHandle(file);
        return false;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        return false;
    }
    Fd = fd;
    Owned = true;
    Size = static_cast<std::size_t>((static_cast<unsigned long long>(info.nFileSizeHigh) << 32) |
                                    info.nFileSizeLow);
    return true;
}

bool TInputFile::OpenDescriptor(int fd) {
    Close();
    // Text mode would end the input at a Ctrl-Z byte and drop each CR before LF.
    if (fd < 0 || _setmode(fd, _O_BINARY) < 0)
        return false;
    Fd = fd;
    return true;
}

std::ptrdiff_t TInputFile::Read(void* buffer, std::size_t count) {
    const unsigned chunk = count < INT_MAX ? static_cast<unsigned>(count) : INT_MAX;
    return _read(Fd, buffer, chunk);
}

void TInputFile::Close() {
    if (Owned)
        _close(Fd);
    Fd = -1;
    Owned = false;
    Size = 0;
}
