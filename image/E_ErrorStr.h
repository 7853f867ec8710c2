#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The exception of the standard error report. Deliberately not derived from
// std::exception: handlers that catch std::exception must not see it.
// The text of a report that quotes an over-long record line holds the line by
// reference (see TErrorReport::TShown); GetText puts it together when asked.
class E_ErrorStr {
public:
    explicit E_ErrorStr(std::string text) : Text(std::move(text)) {}
    E_ErrorStr(std::string text, std::string_view quote, std::size_t quoteAt,
               std::shared_ptr<const std::string> quoteOwner)
        : Text(std::move(text)), Quote(quote), QuoteAt(quoteAt), QuoteOwner(std::move(quoteOwner)) {}

    const std::string& GetText() const {
        if (!Quote.empty()) {
            Text.insert(QuoteAt, Quote);
            Quote = {};
            QuoteOwner.reset();
        }
        return Text;
    }

private:
    mutable std::string Text;
    mutable std::string_view Quote;
    std::size_t QuoteAt = 0;
    mutable std::shared_ptr<const std::string> QuoteOwner;
};
