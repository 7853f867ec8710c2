// Runs a Windows program with this process's standard handles handed on in its
// start-up information (STARTF_USESTDHANDLES), as a script's pipe or QProcess
// starts it, and ends with the program's exit status (127 when it cannot start).
// Under wine a program started from the Linux side gets no such flag, so that a
// Qt program of the GUI subsystem would answer --version in a message box rather
// than on its standard output.
//
//   wine with-standard-handles.exe PROGRAM [ARGUMENTS...]
//
// Built by tests/packaging/windows-installer-test.sh with mingw-w64.
#include <windows.h>

#include <string>

int wmain() {
    // The command line after this program's own name, quoted as it was given.
    const wchar_t* rest = GetCommandLineW();
    if (*rest == L'"') {
        ++rest;
        while (*rest != L'\0' && *rest != L'"')
            ++rest;
        if (*rest == L'"')
            ++rest;
    } else {
        while (*rest != L'\0' && *rest != L' ' && *rest != L'\t')
            ++rest;
    }
    while (*rest == L' ' || *rest == L'\t')
        ++rest;
    std::wstring command(rest); // CreateProcessW may write to it

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (command.empty() || !CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                           nullptr, &startup, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
