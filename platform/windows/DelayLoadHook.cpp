// Direct3D 9 as on a machine without it, for the window's Qt. That Qt has no OpenGL,
// yet its Windows platform asks Direct3D 9 for the graphics adapters before it places
// each window (to put OpenGL windows on a suitable screen). Loading Direct3D starts the
// system's graphics stack for nothing: under wine a whole OpenGL implementation, some
// 90 MB of memory. d3d9.dll is delay-loaded (cmake/DelayLoad.cmake), and this hook of
// the delay loader answers Direct3DCreate9 with no object, as Direct3D does where it
// cannot run; Qt then places the window as it does for any other.
//
// Linked into each program as a source of its own: the loader takes the hook by name,
// which an archive member would not supply.
#include <windows.h>

#include <delayimp.h>

#include <cstring>

namespace {

constexpr const char* Direct3D9 = "d3d9.dll";

void* WINAPI NoDirect3D9(UINT) {
    return nullptr;
}

FARPROC WINAPI DelayLoadNotice(unsigned notice, PDelayLoadInfo info) {
    if (info == nullptr || info->szDll == nullptr || _stricmp(info->szDll, Direct3D9) != 0)
        return nullptr;
    if (notice == dliNotePreLoadLibrary)
        return reinterpret_cast<FARPROC>(::GetModuleHandleW(nullptr));
    if (notice == dliNotePreGetProcAddress && info->dlp.fImportByName &&
        std::strcmp(info->dlp.szProcName, "Direct3DCreate9") == 0)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&NoDirect3D9));
    return nullptr;
}

} // namespace

// Declared extern "C" by delayimp.h.
PfnDliHook __pfnDliNotifyHook2 = DelayLoadNotice;
