/*
 * Reserves and commits zeroed pages in one VirtualAlloc call.
 */
#include "PageMemory.h"

#include <windows.h>

void* TPageMemory::Allocate(std::size_t bytes) {
    return ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void TPageMemory::Free(void* memory, std::size_t) {
    // MEM_RELEASE demands size 0 and frees the whole reservation.
    if (memory != nullptr)
        ::VirtualFree(memory, 0, MEM_RELEASE);
}
