#include "FolderAccess.h"

#include "WideText.h"

#include <windows.h>

#include <string>

// Access rights on Windows come from ACLs that no attribute shows: make a file there and let it go.
// Text that is not UTF-8 names no folder: replacement characters would probe another one.
bool TFolderAccess::IsWritable(const std::string& path) {
    bool ok = false;
    const std::wstring folder = TWideText::FromUtf8(path, ok);
    if (!ok || folder.empty())
        return false;
    const std::wstring probe = folder + L"\\.write-probe-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    const HANDLE handle =
        CreateFileW(TWideText::LongPath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

// The read-only attribute (which an administrator's write would pass), then the ACLs: opened for
// writing and let go at once.
bool TFolderAccess::IsFileWritable(const std::string& path) {
    bool ok = false;
    const std::wstring file = TWideText::FromUtf8(path, ok);
    if (!ok || file.empty())
        return false;
    const DWORD attributes = GetFileAttributesW(TWideText::LongPath(file).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    const HANDLE handle = CreateFileW(TWideText::LongPath(file).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}
