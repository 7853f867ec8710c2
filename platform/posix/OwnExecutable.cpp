/*
 * Reads the link /proc/self/exe into a buffer that doubles until the path fits.
 */
#include "OwnExecutable.h"

#include <unistd.h>

#include <vector>

std::string TOwnExecutable::Path() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t count = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (count < 0)
            return {};
        // readlink cuts silently, so a full buffer may hold a shortened path.
        if (static_cast<std::size_t>(count) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(count));
        buffer.resize(buffer.size() * 2);
    }
}
