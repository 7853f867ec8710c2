#include "OutputFile.h"

#include "AtomicFile.h"
#include "FileSystemPath.h"
#include "WideText.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cwchar>
#include <filesystem>
#include <system_error>

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

void SetErrno(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        errno = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        errno = EPIPE;
        break;
    default:
        errno = EIO;
        break;
    }
}

// The end of a chain of symbolic links, whether that file exists yet or not; false
// when a link cannot be read or the chain is too long.
bool Resolve(std::string& path) {
    constexpr int MaxLinks = 40;
    std::filesystem::path target = TFileSystemPath::From(path);
    std::error_code error;
    for (int links = 0; links <= MaxLinks; ++links) {
        if (!std::filesystem::is_symlink(target, error)) {
            path = TFileSystemPath::Text(target);
            return true;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    errno = ELOOP;
    return false;
}

// False for a file on a disk, a folder, or a name not taken yet: what a replacement takes.
bool IsStream(const std::wstring& path) {
    const HANDLE probe = CreateFileW(TWideText::LongPath(path).c_str(), FILE_READ_ATTRIBUTES, ShareAll,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        // The console (CON) is opened only for reading or writing.
        const DWORD error = GetLastError();
        return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    }
    const bool stream = GetFileType(probe) != FILE_TYPE_DISK;
    CloseHandle(probe);
    return stream;
}

// A device (NUL, CON, COM1) or a named pipe opened for writing. CON (in any folder, any case)
// is the console's output, CONOUT$, opened with read access too: only then does its mode
// tell a console.
HANDLE OpenStream(const std::wstring& path) {
    wchar_t full[MAX_PATH];
    const DWORD size = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    const bool console = size > 0 && size < MAX_PATH &&
                         (_wcsicmp(full, L"\\\\.\\CON") == 0 || _wcsicmp(full, L"\\\\.\\CONOUT$") == 0);
    return CreateFileW(console ? L"CONOUT$" : path.c_str(),
                       console ? GENERIC_READ | GENERIC_WRITE : GENERIC_WRITE, ShareAll, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

TOutputFile::~TOutputFile() {
    Close();
}

TOutputFile::TOpened TOutputFile::Open(const std::string& path, const TFileIdentity& input) {
    Close();
    if (path == "-") {
        const intptr_t handle = _get_osfhandle(1);
        if (handle == -1 || handle == -2) {
            errno = EBADF;
            return TOpened::Failed;
        }
        if (TFileIdentity::OfDescriptor(1) == input)
            return TOpened::IsInput;
        Stream = handle;
        return TOpened::Ready;
    }
    bool ok = false;
    const std::wstring wide = TWideText::FromUtf8(path, ok);
    if (!ok || wide.empty()) {
        errno = EINVAL;
        return TOpened::Failed;
    }
    if (IsStream(wide)) {
        // A device (NUL, CON, COM1) or a named pipe; a file on a disk after all is replaced.
        const HANDLE stream = OpenStream(wide);
        if (stream == INVALID_HANDLE_VALUE) {
            SetErrno(GetLastError());
            return TOpened::Failed;
        }
        if (GetFileType(stream) != FILE_TYPE_DISK) {
            Stream = reinterpret_cast<std::intptr_t>(stream);
            Owned = true;
            return TOpened::Ready;
        }
        CloseHandle(stream);
    }
    std::string target = path;
    if (!Resolve(target))
        return TOpened::Failed;
    if (TFileIdentity::OfPath(target) == input)
        return TOpened::IsInput;
    Replaced = target;
    return TOpened::Ready;
}

bool TOutputFile::IsTerminal() const {
    DWORD mode = 0;
    return Stream != -1 && GetConsoleMode(reinterpret_cast<HANDLE>(Stream), &mode);
}

bool TOutputFile::Write(std::string_view text) {
    if (Stream == -1) {
        if (Replaced.empty()) {
            errno = EBADF;
            return false;
        }
        return TAtomicFile::Replace(Replaced, text);
    }
    const HANDLE stream = reinterpret_cast<HANDLE>(Stream);
    while (!text.empty()) {
        const DWORD chunk = text.size() < (1u << 30) ? static_cast<DWORD>(text.size()) : (1u << 30);
        DWORD written = 0;
        if (!WriteFile(stream, text.data(), chunk, &written, nullptr)) {
            SetErrno(GetLastError());
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

void TOutputFile::Close() {
    if (Owned)
        CloseHandle(reinterpret_cast<HANDLE>(Stream));
    Stream = -1;
    Owned = false;
    Replaced.clear();
}
