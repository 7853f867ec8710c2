#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The standard error report of the image: compose the text, show it through
// the seam that the front end installs, raise E_ErrorStr with the text.
//
//   TErrorReport::TScope scope([](const TErrorReport::TShown& r) { ... });
//
// The window installs a modal message box, the command-line lister writes to
// stderr, tests record every report. Without a handler, reports go to stderr.
// The handler belongs to the thread that installed it.
class TErrorReport {
public:
    // What a report says is wrong, for a front end that says it in its own words.
    enum class TFault {
        Other,        // the program's own workings
        NoSection,    // the section to read is not in the file
        Short,        // a record shorter than its byte count asks
        Long,         // a record longer than its byte count asks
        NotHex,       // a character of a record that is no hex digit
        Checksum,     // a record whose checksum does not match
        UnknownType,  // a record type this format does not know
        OutsideImage, // a record's bytes outside the memory image
    };
    // A report. A record line that it quotes is shortened in Text by the one rule (TLongLine);
    // then the note of the line's length, TLongLine::Note(NoteLength), stands at NoteAt, for a
    // front end that gives the length in its own words.
    struct TShown {
        std::string Caption;
        std::string Text;
        bool Foreground = true; // false only for the box of a foreign exception
        std::size_t NoteAt = 0;
        std::size_t NoteLength = 0; // 0: nothing shortened
        TFault Fault = TFault::Other;
        // The record a report quotes, shortened by the rule (TLongLine) to its start and "…" without the
        // note, and its length where it was shortened (0: whole).
        std::string Record{};
        std::size_t RecordLength = 0;
    };
    using THandler = std::function<void(const TShown&)>;

    // Installs a handler for the lifetime of the scope, then restores the previous one.
    class TScope {
    public:
        explicit TScope(THandler handler);
        ~TScope();
        // The handler that was current before this scope.
        const THandler& Previous() const { return Outer; }
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        THandler Outer;
    };

    static THandler SetHandler(THandler handler);
    static void Show(const TShown& shown);
    // Shows through the given handler, or on standard error when it is empty.
    static void ShowWith(const THandler& handler, const TShown& shown);

    static std::string Compose(std::string message, const std::string& name, const std::string& info,
                               const char* file, int line);

    // Shows the report with the caption (ReportCaption.h) and throws E_ErrorStr with its text.
    [[noreturn]] static void Raise(std::string_view caption, TFault fault, std::string message,
                                   const std::string& name, const std::string& info, const char* file,
                                   int line);
    // A message that quotes a record line: Head + Line + Tail.
    struct TQuote {
        TFault Fault;
        std::string Head;
        std::string_view Line;
        std::string_view Tail;
    };
    // The same for a quoting message, its quoted line shortened (TLongLine) as it is composed.
    [[noreturn]] static void Raise(std::string_view caption, const TQuote& message, const std::string& name,
                                   const std::string& info, const char* file, int line);
};
