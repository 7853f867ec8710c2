/*
 * Recognises wine by functions that its system DLLs export, and uses one of them to translate
 * paths. They are looked up at run time, so the program does not need them to load on Windows.
 */
#include "WineHost.h"

#include "windows/WideText.h"

#include <windows.h>

namespace {

// Wine's own exports: absent on Windows itself.
FARPROC WineExport(const wchar_t* module, const char* name) {
    const HMODULE handle = GetModuleHandleW(module);
    return handle == nullptr ? nullptr : GetProcAddress(handle, name);
}

} // namespace

bool TWineHost::Present() {
    return WineExport(L"ntdll.dll", "wine_get_version") != nullptr;
}

std::string TWineHost::UnixPath(const std::string& windowsPath) {
    using TUnixFileName = char*(CDECL*)(LPCWSTR);
    // The step through void (*)() avoids compiler warnings about casting between unlike function
    // types.
    const auto unixFileName = reinterpret_cast<TUnixFileName>(
        reinterpret_cast<void (*)()>(WineExport(L"kernel32.dll", "wine_get_unix_file_name")));
    if (unixFileName == nullptr)
        return {};
    bool ok = false;
    const std::wstring wide = TWideText::FromUtf8(windowsPath, ok);
    char* name = ok ? unixFileName(wide.c_str()) : nullptr;
    if (name == nullptr)
        return {};
    std::string path(name);
    // The name was allocated on the process heap, so it is copied first and then released with
    // HeapFree.
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}
