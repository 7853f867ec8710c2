/*
 * Thin calls into POSIX that keep no state.
 */
#include "StandardStreams.h"

#include <sys/stat.h>
#include <unistd.h>

void TStandardStreams::Prepare(unsigned) {}

std::ptrdiff_t TStandardStreams::Write(int fd, const void* data, std::size_t count) {
    // A single write(): a short count or EINTR is left to the caller.
    return ::write(fd, data, count);
}

bool TStandardStreams::IsTerminal(int fd) {
    return isatty(fd) == 1;
}

bool TStandardStreams::IsFileOrPipe(int fd) {
    struct stat status {};
    // Sockets count as pipes; a closed descriptor fails fstat and gives false.
    return fstat(fd, &status) == 0 &&
           (S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}
