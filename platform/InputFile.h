#pragma once

#include <cstddef>
#include <string>

// A file opened for reading its bytes as they are (no line-end or end-of-file
// translation): a regular file by its path (UTF-8), or an open descriptor
// such as standard input.
class TInputFile {
public:
    TInputFile() = default;
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;
    ~TInputFile();

    // Opens a regular file; a missing or unreadable file, a folder, a FIFO or a
    // device gives false. Never waits for a writer.
    bool OpenRegular(const std::string& path);
    // How long a FIFO without a writer is waited for before it reads as empty.
    static constexpr int WriterWaitMs = 2000;

    // Opens a regular file, or a pipe or FIFO given by its name (/dev/stdin, a process
    // substitution). Opening never waits; a FIFO that has no writer within WriterWaitMs
    // reads as empty.
    bool OpenFileOrPipe(const std::string& path);
    // Reads a descriptor that stays open after this object (0 for standard input).
    bool OpenDescriptor(int fd);

    // The size of a regular file; for a descriptor on a regular file (standard input
    // redirected from a file) the bytes from its position to its end; 0 otherwise.
    std::size_t SizeHint() const { return Size; }
    // Bytes read into the buffer; 0 at the end, -1 on an error.
    std::ptrdiff_t Read(void* buffer, std::size_t count);

private:
    bool Open(const std::string& path, bool pipes);
    std::ptrdiff_t ReadFirst(void* buffer, std::size_t count);
    void Close();

    int Fd = -1;
    bool Owned = false;
    std::size_t Size = 0;
    bool AwaitWriter = false; // a pipe opened without waiting, not read yet
};
