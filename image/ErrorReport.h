#pragma once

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
    struct TShown {
        std::string Caption;
        std::string Text;
        bool Foreground = true; // false only for the box of a foreign exception
    };
    using THandler = std::function<void(const TShown&)>;

    // Installs a handler for the lifetime of the scope, then restores the previous one.
    class TScope {
    public:
        explicit TScope(THandler handler);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        THandler Previous;
    };

    static THandler SetHandler(THandler handler);
    static void Show(const TShown& shown);

    static std::string Compose(std::string message, const std::string& name, const std::string& info,
                               const char* file, int line);

    // Shows the report with the caption (ReportCaption.h) and throws E_ErrorStr with its text.
    [[noreturn]] static void Raise(std::string_view caption, std::string message, const std::string& name,
                                   const std::string& info, const char* file, int line);
};
