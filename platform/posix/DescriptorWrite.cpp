/*
 * Repeats write() on what is left of the text; empty text succeeds without a call.
 */
#include "DescriptorWrite.h"

#include <unistd.h>

#include <cerrno>

bool TDescriptorWrite::All(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        // Zero sets no errno and could loop forever, so it fails as EIO.
        if (count == 0) {
            errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}
