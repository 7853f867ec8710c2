# The Direct3D libraries that the static Qt imports for its 3D rendering, which the
# window never uses, are loaded on their first call instead of at the start: loading
# them starts the system's graphics stack for nothing (under wine a whole OpenGL
# implementation, some 90 MB of memory). Each gets a delay-import library of its own
# name in a folder the linker searches first, so every -ld3d11 of Qt's link takes it
# (mingw-w64's runtime holds the delay loader; platform/windows/DelayLoadHook.cpp
# keeps Direct3D 9 unloaded).
set(DISASSEMBLER_DELAY_LOADED
    "d3d11:D3D11CreateDevice,D3D11CreateDeviceAndSwapChain"
    "dxgi:CreateDXGIFactory,CreateDXGIFactory1,CreateDXGIFactory2,DXGIGetDebugInterface1"
    "d3d9:Direct3DCreate9,Direct3DCreate9Ex")
set(delay_folder ${CMAKE_BINARY_DIR}/delay-load)
file(MAKE_DIRECTORY ${delay_folder})
foreach(entry IN LISTS DISASSEMBLER_DELAY_LOADED)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 dll)
    list(GET parts 1 exports)
    string(REPLACE "," "\n" exports "${exports}")
    file(WRITE ${delay_folder}/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${delay_folder}/${dll}.def --dllname ${dll}.dll
                            --output-delaylib ${delay_folder}/lib${dll}.a
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CMAKE_DLLTOOL} could not make the delay-import library of ${dll}.dll")
    endif()
endforeach()
link_directories(BEFORE ${delay_folder})
