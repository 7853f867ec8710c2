#include "WineHost.h"

#include <windows.h>

namespace {

// Wine's own exports: absent on Windows itself.
FARPROC WineExport(const wchar_t* module, const char* name) {
    const HMODULE handle = GetModuleHandleW(module);
    return handle == nullptr ? nullptr : GetProcAddress(handle, name);
}

std::wstring Wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

} // namespace

bool TWineHost::Present() {
    return WineExport(L"ntdll.dll", "wine_get_version") != nullptr;
}

std::string TWineHost::UnixPath(const std::string& windowsPath) {
    using TUnixFileName = char*(CDECL*)(LPCWSTR);
    const auto unixFileName =
        reinterpret_cast<TUnixFileName>(WineExport(L"kernel32.dll", "wine_get_unix_file_name"));
    if (unixFileName == nullptr)
        return {};
    char* name = unixFileName(Wide(windowsPath).c_str());
    if (name == nullptr)
        return {};
    std::string path(name);
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}
