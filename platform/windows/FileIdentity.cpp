#include "FileIdentity.h"

#include "WideText.h"

#include <io.h>
#include <windows.h>

namespace {

// The volume and the file's index on it: the same for every name of the file, in any
// spelling or case, through a short 8.3 name or a link.
TFileIdentity OfHandle(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (file == INVALID_HANDLE_VALUE || GetFileType(file) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {};
    return {info.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

} // namespace

TFileIdentity TFileIdentity::OfPath(const std::string& path) {
    bool ok = false;
    const std::wstring wide = TWideText::FromUtf8(path, ok);
    if (!ok || wide.empty())
        return {};
    const HANDLE file = CreateFileW(TWideText::LongPath(wide).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const TFileIdentity identity = OfHandle(file);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return identity;
}

TFileIdentity TFileIdentity::OfDescriptor(int fd) {
    return OfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}
