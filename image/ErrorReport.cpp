/*
 * Puts together the text of an error report, shows it and raises it as E_ErrorStr. Both Raise
 * overloads take the same path: Compose builds the text, Show hands it to the calling thread's
 * handler or to stderr, and only then is the exception thrown. The handler is the state they
 * share; SetHandler swaps it and TScope puts the earlier one back. An over-long quoted line
 * travels beside the text as a view with its owner.
 */
#include "ErrorReport.h"

#include "E_ErrorStr.h"

#include <cstdio>

namespace {

void WriteToStderr(const TErrorReport::TShown& shown) {
    std::fwrite(shown.Caption.data(), 1, shown.Caption.size(), stderr);
    std::fputc('\n', stderr);
    // QuoteAt splits Text around the quote. In a report without one it is 0, so the first two
    // writes are empty and the third writes all of Text.
    std::fwrite(shown.Text.data(), 1, shown.QuoteAt, stderr);
    std::fwrite(shown.Quote.data(), 1, shown.Quote.size(), stderr);
    std::fwrite(shown.Text.data() + shown.QuoteAt, 1, shown.Text.size() - shown.QuoteAt, stderr);
    std::fflush(stderr);
}

// One handler a thread: a comparison that builds images off the window's
// thread records its reports without reaching the window's message box.
TErrorReport::THandler& CurrentHandler() {
    thread_local TErrorReport::THandler handler;
    return handler;
}

} // namespace

std::string TErrorReport::TShown::Whole() const {
    if (Quote.empty())
        return Text;
    std::string whole;
    whole.reserve(Text.size() + Quote.size());
    whole.append(Text, 0, QuoteAt).append(Quote).append(Text, QuoteAt);
    return whole;
}

TErrorReport::TScope::TScope(THandler handler) : Outer(SetHandler(std::move(handler))) {}

TErrorReport::TScope::~TScope() {
    // Replaces whatever handler is current on the destroying thread, so nested scopes must end in
    // reverse order.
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

void TErrorReport::Raise(std::string_view caption, std::string message, const std::string& name,
                         const std::string& info, const char* file, int line) {
    TShown shown{std::string(caption), Compose(std::move(message), name, info, file, line), true};
    Show(shown);
    throw E_ErrorStr(std::move(shown.Text));
}

void TErrorReport::Raise(std::string_view caption, TQuote message, const std::string& name,
                         const std::string& info, const char* file, int line) {
    std::string head = std::move(message.Head);
    const std::string_view quote = message.Line;
    if (quote.size() <= QuoteCopyLimit) {
        head.append(quote).append(message.Tail);
        Raise(caption, std::move(head), name, info, file, line);
    }
    // Compose keeps the message at the front, so the place found here stays right in the finished
    // text: after a Head of 14 characters the quote belongs at 14.
    const std::size_t at = head.size();
    head.append(message.Tail);
    // Without an owner (a line of the caller's), the report keeps a copy of its own.
    std::shared_ptr<const std::string> owner = std::move(message.Owner);
    std::string_view view = quote;
    if (!owner) {
        owner = std::make_shared<const std::string>(quote);
        // The view must move to the copy, because the caller's line can be gone once the exception
        // has unwound its frame.
        view = *owner;
    }
    TShown shown{
        std::string(caption), Compose(std::move(head), name, info, file, line), true, view, at, owner};
    Show(shown);
    throw E_ErrorStr(std::move(shown.Text), view, at, std::move(owner));
}
