/*
 * Gathers encoded output in one string and hands it to the write call once BlockSize is reached or
 * Flush is called. The appending methods differ in how they convert; all go through FlushWhenFull,
 * which turns a failed write into E_WriteError. The first failure stays in ErrorNumber and stops
 * all later writing.
 */
#include "OutputBuffer.h"

#include "StandardStreams.h"

#include <cerrno>
#include <cstring>

TOutputBuffer::TOutputBuffer(int fd, const TTextEncoder& encoder, TWriteCall writeCall)
    : Fd(fd), WriteCall(writeCall), Encoder(encoder) {
    // The spare 4096 bytes let an append that crosses BlockSize by less than that fit without a
    // reallocation.
    Buffer.reserve(BlockSize + 4096);
}

void TOutputBuffer::AppendLine(std::string_view text) {
    Encoder.AppendLine(Buffer, text);
    Buffer += '\n';
    FlushWhenFull();
}

void TOutputBuffer::AppendText(std::string_view text) {
    // In pieces, so that an over-long report never stands whole in the buffer.
    constexpr std::size_t Piece = BlockSize;
    for (std::size_t at = 0; at < text.size(); at += Piece) {
        Encoder.AppendText(Buffer, text.substr(at, Piece));
        FlushWhenFull();
    }
}

void TOutputBuffer::AppendBytes(std::string_view bytes) {
    Buffer += bytes;
    FlushWhenFull();
}

void TOutputBuffer::AppendArgument(std::string_view text) {
    Encoder.AppendArgument(Buffer, text);
    FlushWhenFull();
}

void TOutputBuffer::FlushWhenFull() {
    if (Buffer.size() < BlockSize)
        return;
    std::string reason;
    if (!Flush(reason))
        throw E_WriteError(reason);
}

bool TOutputBuffer::Flush(std::string& reason) {
    Flush();
    if (ErrorNumber != 0)
        reason = std::strerror(ErrorNumber);
    return ErrorNumber == 0;
}

void TOutputBuffer::Flush() {
    std::size_t done = 0;
    // A call may take only part of the bytes, so done moves on by what was taken; EINTR changes
    // neither done nor ErrorNumber, and the same bytes are tried again.
    while (ErrorNumber == 0 && done < Buffer.size()) {
        const std::ptrdiff_t n = WriteCall(Fd, Buffer.data() + done, Buffer.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0)
            ErrorNumber = EIO; // no progress: writing again would loop for ever
        else if (errno != EINTR)
            ErrorNumber = errno;
    }
    // Cleared after a failure too: the unwritten bytes are dropped rather than piling up.
    Buffer.clear();
}

std::ptrdiff_t TOutputBuffer::SystemWrite(int fd, const void* data, std::size_t size) {
    return TStandardStreams::Write(fd, data, size);
}
