#include <windows.h>

#include <d3d9.h>
#include <delayimp.h>

#include <gtest/gtest.h>

namespace {

// The window's Direct3D 9 call is answered with no object, and neither Direct3D 9 nor
// the graphics stack beneath it is loaded for it.
TEST(DelayLoadHook, Direct3D9IsAnsweredWithoutLoadingIt) {
    EXPECT_EQ(Direct3DCreate9(D3D_SDK_VERSION), nullptr);
    EXPECT_EQ(::GetModuleHandleW(L"d3d9.dll"), nullptr);
    EXPECT_EQ(::GetModuleHandleW(L"wined3d.dll"), nullptr);
    EXPECT_EQ(::GetModuleHandleW(L"opengl32.dll"), nullptr);
}

// Every other delay-loaded library is left to the loader, whatever the notice.
TEST(DelayLoadHook, OtherLibrariesAreLeftToTheLoader) {
    for (const char* dll : {"d3d11.dll", "dxgi.dll", "d3d9x.dll"}) {
        DelayLoadInfo info{};
        info.cb = sizeof info;
        info.szDll = dll;
        info.dlp.fImportByName = TRUE;
        info.dlp.szProcName = "Direct3DCreate9";
        EXPECT_EQ(__pfnDliNotifyHook2(dliNotePreLoadLibrary, &info), nullptr) << dll;
        EXPECT_EQ(__pfnDliNotifyHook2(dliNotePreGetProcAddress, &info), nullptr) << dll;
    }
}

} // namespace
