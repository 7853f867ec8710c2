/*
 * Starts a process with its standard streams bound to files, waits for it without a time limit,
 * and collects its exit code and peak memory. Windows passes one command line instead of an
 * argument list, so the UTF-8 arguments are widened, quoted and joined here, and the child's
 * runtime splits them again.
 */
#include "ChildProcess.h"

#include <windows.h>

#include <psapi.h>

namespace {

std::wstring Widen(const std::string& text) {
    // MultiByteToWideChar fails for a length of 0, so empty text is answered before the call.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // The first call only counts the wide characters and the second fills them in. The length
    // passed leaves out the terminating zero, so the count does too.
    const int count = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), count);
    return wide;
}

// One argument as the C runtime's command-line parser gives it back.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    // An empty argument needs quotes as well, or it would vanish from the line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows them. Before a quote the run is doubled
        // and one more escapes the quote, so one backslash and a quote become three backslashes
        // and a quote.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // The closing quote comes next, so a trailing run is doubled to keep it from escaping that
    // quote.
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

HANDLE OpenInherited(const std::string& path, bool write) {
    // TRUE marks the handle as inheritable, which the child needs to use it as a standard stream.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(Widen(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

TChildProcess::TResult TChildProcess::Run(const std::vector<std::string>& command, const std::string& inPath,
                                          const std::string& outPath, const std::string& errPath) {
    TResult result;
    std::wstring line;
    for (const std::string& arg : command) {
        if (!line.empty())
            line += L' ';
        AppendQuoted(line, Widen(arg));
    }
    const HANDLE in = OpenInherited(inPath, false);
    const HANDLE out = OpenInherited(outPath, true);
    const HANDLE err = OpenInherited(errPath, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // The handles are tested first, so no process starts with a stream missing. CreateProcessW may
    // change the command line buffer, hence the writable line.data().
    const bool started = in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE &&
                         err != INVALID_HANDLE_VALUE &&
                         CreateProcessW(Widen(command[0]).c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // The child holds its own inherited handles, so the parent's are closed whether or not the
    // start succeeded.
    for (const HANDLE handle : {in, out, err})
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    if (!started)
        return result;
    // The process handle stays valid after the process ends, so exit code and memory counters can
    // be read until it is closed.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code))
        result.ExitStatus = static_cast<int>(code);
    PROCESS_MEMORY_COUNTERS memory{};
    // Wine keeps no counters of a process that has ended and gives 0.
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory) && memory.PeakWorkingSetSize > 0)
        result.PeakKiB = static_cast<long>(memory.PeakWorkingSetSize / 1024);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}
