/*
 * Splits the process's wide command line and converts each argument after the first to UTF-8.
 */
#include "ProgramArguments.h"

#include "WideText.h"

#include <windows.h>

#include <shellapi.h>

std::vector<std::string> TProgramArguments::Get(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // When the split fails, the narrow arguments are returned as they came.
    if (wide == nullptr)
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i)
        args.push_back(TWideText::ToUtf8(wide[i]));
    LocalFree(wide);
    return args;
}
