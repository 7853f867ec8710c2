#pragma once

#include "FileIdentity.h"

#include <cstdint>
#include <string>
#include <string_view>

// Where a program's output named by the user goes, as `cp`, `sort -o` and a shell
// redirection treat the name: "-" is standard output; a name of an open descriptor
// (/dev/stdout, /dev/fd/N) writes into that descriptor, an append respected; an
// existing file that is not a regular file (a device such as /dev/null or NUL, a
// FIFO, a socket) is opened and written as it is. A regular file, or a name not
// taken yet, is replaced as a whole or not at all (AtomicFile.h), at the end of its
// chain of symbolic links.
//
//   TOutputFile out;
//   if (out.Open(path, TFileIdentity::OfPath(input)) == TOutputFile::TOpened::Ready) out.Write(text);
class TOutputFile {
public:
    enum class TOpened {
        Ready,
        IsInput, // the name reaches the file given as input: nothing is opened
        Failed,  // errno tells why
    };

    TOutputFile() = default;
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;
    ~TOutputFile();

    // Finds what the name reaches and opens it unless it is a regular file; a FIFO
    // waits for its reader there, as a redirection does.
    TOpened Open(const std::string& path, const TFileIdentity& input);
    // True when the output goes to a terminal or a console.
    bool IsTerminal() const;
    // False, with errno set, when the text could not be written whole.
    bool Write(std::string_view text);

private:
    void Close();

    std::string Replaced;      // the regular file (or new name) to replace; empty for a stream
    std::intptr_t Stream = -1; // the descriptor or handle written to as it is
    bool Owned = false;
};
