#pragma once

#include <string>
#include <utility>

// The exception of the standard error report, with the report's text. Deliberately not
// derived from std::exception: handlers that catch std::exception must not see it.
class E_ErrorStr {
public:
    explicit E_ErrorStr(std::string text) : Text(std::move(text)) {}

    const std::string& GetText() const { return Text; }

private:
    std::string Text;
};
