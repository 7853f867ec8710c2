/*
 * Composes an error report, shows it through the calling thread's handler and then throws its text
 * as E_ErrorStr. Both Raise forms show before they throw, so a catcher only has to react, not
 * report again. The quoting form also shortens a long record line and works out where the note of
 * its length stands in the finished text.
 */
#include "ErrorReport.h"

#include "E_ErrorStr.h"
#include "LongLine.h"

#include <algorithm>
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
    // Starts empty in each thread, so a new thread reports to stderr until it installs a handler
    // of its own.
    thread_local TErrorReport::THandler handler;
    return handler;
}

// The record by the rule for long lines, without the note of its length, which the front end words.
void SetRecord(TErrorReport::TShown& shown, std::string_view record) {
    // RecordLength stays 0 for a record kept whole; that is how a front end tells the two cases
    // apart.
    const TLongLine::TCut cut = TLongLine::OfName(record.size());
    if (!cut.Shortened()) {
        shown.Record = record;
        return;
    }
    shown.Record = record.substr(0, cut.Keep);
    shown.Record += "\x85"; // "…" in Windows-1252
    shown.RecordLength = cut.Length;
}

} // namespace

TErrorReport::TScope::TScope(THandler handler) : Outer(SetHandler(std::move(handler))) {}

TErrorReport::TScope::~TScope() {
    // Restores whatever was current at construction, so scopes must end in reverse order and on
    // the thread that made them.
    SetHandler(std::move(Outer));
}

TErrorReport::THandler TErrorReport::SetHandler(THandler handler) {
    THandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void TErrorReport::Show(const TShown& shown) {
    ShowWith(CurrentHandler(), shown);
}

void TErrorReport::ShowWith(const THandler& handler, const TShown& shown) {
    if (handler)
        handler(shown);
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

void TErrorReport::Raise(std::string_view caption, TFault fault, std::string message, const std::string& name,
                         const std::string& info, const char* file, int line) {
    TShown shown{std::string(caption), Compose(std::move(message), name, info, file, line), true};
    shown.Fault = fault;
    Show(shown);
    throw E_ErrorStr(std::move(shown.Text));
}

// The quoted line is the end of the head, the quote and the start of the tail.
void TErrorReport::Raise(std::string_view caption, const TQuote& message, const std::string& name,
                         const std::string& info, const char* file, int line) {
    const std::string_view head = message.Head;
    const std::string_view tail = message.Tail;
    const std::size_t lineStart = head.rfind('\n') + 1; // 0 without a line feed
    const std::size_t lineEnd = std::min(tail.find('\n'), tail.size());
    TLongLine::TShown quoted =
        TLongLine::Shorten(head.substr(lineStart), message.Line, tail.substr(0, lineEnd));
    // The message is put together again as the head's earlier lines, the shortened last line and
    // the rest of the tail.
    std::string text(head.substr(0, lineStart));
    text += quoted.Text;
    const std::size_t noteEnd = text.size();
    text += tail.substr(lineEnd);
    TShown shown{std::string(caption), Compose(std::move(text), name, info, file, line), true};
    if (quoted.Length != 0) {
        // The note ends the shortened line, so its start is counted back from there: an end at 120
        // and a note of 20 give 100. Compose puts the message first, which keeps this offset valid
        // in the full text.
        shown.NoteAt = noteEnd - TLongLine::Note(quoted.Length).size();
        shown.NoteLength = quoted.Length;
    }
    shown.Fault = message.Fault;
    SetRecord(shown, message.Line);
    Show(shown);
    throw E_ErrorStr(std::move(shown.Text));
}
