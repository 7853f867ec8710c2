#include "StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <climits>
#include <cstdlib>

namespace {

UINT OldCodePage = 0;

void RestoreCodePage() {
    if (OldCodePage != 0)
        SetConsoleOutputCP(OldCodePage);
}

// Ctrl-C and a closed console end the program without its exit handlers.
BOOL WINAPI OnConsoleEvent(DWORD) {
    RestoreCodePage();
    // FALSE passes the event on to the next handler, by default the one that ends the process.
    return FALSE;
}

bool IsConsole(DWORD which) {
    DWORD mode = 0;
    const HANDLE handle = GetStdHandle(which);
    // GetConsoleMode succeeds only for a console, so a file or a pipe gives false.
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

} // namespace

void TStandardStreams::Prepare(unsigned codePage) {
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    if (!IsConsole(STD_OUTPUT_HANDLE) && !IsConsole(STD_ERROR_HANDLE))
        return;
    const UINT old = GetConsoleOutputCP();
    if (old == 0 || old == codePage || !SetConsoleOutputCP(codePage))
        return;
    OldCodePage = old;
    std::atexit(RestoreCodePage);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

std::ptrdiff_t TStandardStreams::Write(int fd, const void* data, std::size_t count) {
    // _write returns an int, so a larger request is written in part and the caller goes on from
    // the returned count.
    const unsigned chunk = count < INT_MAX ? static_cast<unsigned>(count) : INT_MAX;
    return _write(fd, data, chunk);
}

// Not _isatty: it takes the NUL device for a terminal.
bool TStandardStreams::IsTerminal(int fd) {
    return IsConsole(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

bool TStandardStreams::IsFileOrPipe(int fd) {
    const HANDLE handle = GetStdHandle(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}
