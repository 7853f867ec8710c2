#pragma once

#include "TextEncoder.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when standard output cannot take the listing any more.
class E_WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lines gathered in the output encoding and written to a descriptor in large blocks.
class TOutputBuffer {
public:
    static constexpr std::size_t BlockSize = std::size_t{64} * 1024;
    // Writes up to size bytes as TStandardStreams::Write does; tests put other calls in its place.
    using TWriteCall = std::ptrdiff_t (*)(int fd, const void* data, std::size_t size);

    TOutputBuffer(int fd, const TTextEncoder& encoder, TWriteCall writeCall = &SystemWrite);

    // Appends the text and one line feed; raises E_WriteError once a write has failed.
    void AppendLine(std::string_view text);
    // Appends the text as it is (for texts that end in their own line feed).
    void AppendText(std::string_view text);
    // Appends bytes that are not core text, unconverted: a path as the file system holds it.
    void AppendBytes(std::string_view bytes);
    // Appends a path or argument of the user as the encoder shows one (see TTextEncoder).
    void AppendArgument(std::string_view text);
    // Writes everything gathered, without an exception; a failure stays for the next call.
    void Flush();
    // The same; false when the descriptor refused this write or an earlier one, with the system's why.
    bool Flush(std::string& reason);

    static std::ptrdiff_t SystemWrite(int fd, const void* data, std::size_t size);

private:
    void FlushWhenFull();

    int Fd;
    TWriteCall WriteCall;
    const TTextEncoder& Encoder;
    std::string Buffer;
    int ErrorNumber = 0;
};
