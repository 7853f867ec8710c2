#pragma once

#include <cstddef>

// Memory for large buffers (the input file, the image) with every page made
// present in one call, instead of one page fault for each 4 KiB touched first
// (each costly, most of all in a virtual machine).
class TPageMemory {
public:
    // Null when the system has no memory for it.
    static void* Allocate(std::size_t bytes);
    static void Free(void* memory, std::size_t bytes);
};
