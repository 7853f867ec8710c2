#include "ErrorReport.h"

#include "E_ErrorStr.h"

#include <cstdio>

namespace {

void WriteToStderr(const TErrorReport::TShown& shown) {
    std::fwrite(shown.Caption.data(), 1, shown.Caption.size(), stderr);
    std::fputc('\n', stderr);
    std::fwrite(shown.Text.data(), 1, shown.Text.size(), stderr);
    std::fflush(stderr);
}

// One handler a thread: a comparison that builds images off the window's
// thread records its reports without reaching the window's message box.
TErrorReport::THandler& CurrentHandler() {
    thread_local TErrorReport::THandler handler;
    return handler;
}

} // namespace

TErrorReport::TScope::TScope(THandler handler) : Previous(SetHandler(std::move(handler))) {}

TErrorReport::TScope::~TScope() {
    SetHandler(std::move(Previous));
}

TErrorReport::THandler TErrorReport::SetHandler(THandler handler) {
    THandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void TErrorReport::Show(const TShown& shown) {
    if (CurrentHandler())
        CurrentHandler()(shown);
    else
        WriteToStderr(shown);
}

std::string TErrorReport::Compose(std::string message, const std::string& name, const std::string& info,
                                  const char* file, int line) {
    std::string text = std::move(message);
    text += "\nTHexFileData::Name: '";
    text += name;
    text += "'\nTHexFileData::Info: '";
    text += info;
    text += "'\n\nFile: ";
    text += file;
    text += "\nLine: ";
    text += std::to_string(line);
    text += "\n";
    return text;
}

void TErrorReport::Raise(std::string_view caption, std::string message, const std::string& name,
                         const std::string& info, const char* file, int line) {
    TShown shown{std::string(caption), Compose(std::move(message), name, info, file, line),
                 true};
    Show(shown);
    throw E_ErrorStr(std::move(shown.Text));
}
