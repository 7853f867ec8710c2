#include "PageMemory.h"

#include <sys/mman.h>

#ifndef MAP_POPULATE
#define MAP_POPULATE 0 // the pages are made present as they are touched
#endif

void* TPageMemory::Allocate(std::size_t bytes) {
    void* memory =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

void TPageMemory::Free(void* memory, std::size_t bytes) {
    if (memory != nullptr)
        ::munmap(memory, bytes);
}
