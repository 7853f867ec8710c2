#pragma once

#include <cstddef>
#include <functional>
#include <memory>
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
    // The text of a report. An over-long record line that a report quotes is not copied into it:
    // Text then lacks the line, and Quote (a view of the line, kept alive by QuoteOwner for as
    // long as any copy of the report lives) belongs at QuoteAt. Whole() puts the two together.
    struct TShown {
        std::string Caption;
        std::string Text;
        bool Foreground = true; // false only for the box of a foreign exception
        std::string_view Quote{};
        std::size_t QuoteAt = 0;
        std::shared_ptr<const std::string> QuoteOwner{};

        std::string Whole() const;
    };
    // Lines longer than this are quoted by reference (no valid record line comes near it).
    static constexpr std::size_t QuoteCopyLimit = std::size_t{64} * 1024;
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
    [[noreturn]] static void Raise(std::string_view caption, std::string message, const std::string& name,
                                   const std::string& info, const char* file, int line);
    // A message that quotes a record line: Head + Line + Tail. Owner, when set, holds Line.
    struct TQuote {
        std::string Head;
        std::string_view Line;
        std::string_view Tail;
        std::shared_ptr<const std::string> Owner{};
    };
    // The same for a quoting message; a line over QuoteCopyLimit is not copied.
    [[noreturn]] static void Raise(std::string_view caption, TQuote message, const std::string& name,
                                   const std::string& info, const char* file, int line);
};
