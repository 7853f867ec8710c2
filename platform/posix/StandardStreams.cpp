/*
 * Thin calls to write and isatty; a write may take fewer bytes than asked.
 */
#include "StandardStreams.h"

#include <unistd.h>

void TStandardStreams::Prepare(unsigned) {}

std::ptrdiff_t TStandardStreams::Write(int fd, const void* data, std::size_t count) {
    return ::write(fd, data, count);
}

bool TStandardStreams::IsTerminal(int fd) {
    return isatty(fd) == 1;
}
