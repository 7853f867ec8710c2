#pragma once

#include <cstddef>

// Standard input, output and error as byte streams: no line-end translation
// anywhere, and a console shows the listing in the code page it is written in.
class TStandardStreams {
public:
    // Called once at start: binary mode for all three, and the console output
    // code page set to codePage (65001 UTF-8, 1252 Windows-1252) while the
    // program writes to a console, restored at exit. Nothing to do on POSIX.
    static void Prepare(unsigned codePage);
    // Bytes written to the descriptor (1 or 2); -1 with errno set on an error.
    static std::ptrdiff_t Write(int fd, const void* data, std::size_t count);
    // True when the descriptor (1 or 2) is a terminal or a console, where binary bytes do harm.
    static bool IsTerminal(int fd);
    // True when the descriptor (1 or 2) goes to a file or a pipe, which a script or another program
    // reads; false for a console, a terminal, a device or none at all.
    static bool IsFileOrPipe(int fd);
};
