#pragma once

#include <string_view>

// Writes bytes to a descriptor until all are written, through interrupted and partial writes.
class TDescriptorWrite {
public:
    // False, with errno set, when a write failed.
    static bool All(int fd, std::string_view text);
};
