#include "PageMemory.h"

#include <sys/mman.h>

#include <cstdint>

#ifndef MAP_POPULATE
#define MAP_POPULATE 0 // the pages are made present as they are touched
#endif

namespace {

// Blocks from HugeFrom up are laid on 2 MiB boundaries and offered to the kernel
// for huge pages: one 2 MiB page is made present far faster than 512 small ones.
// Such a block takes at most 2 MiB more than it asks for.
constexpr std::size_t HugePage = std::size_t{2} * 1024 * 1024;
constexpr std::size_t HugeFrom = std::size_t{1} * 1024 * 1024;

std::size_t HugeSize(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

void* AllocateHuge(std::size_t bytes) {
    const std::size_t size = HugeSize(bytes);
    if (size < bytes || size + HugePage < size)
        return nullptr;
    void* mapped =
        ::mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* const first = static_cast<std::uint8_t*>(mapped);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(first);
    auto* const aligned = first + ((HugePage - at % HugePage) % HugePage);
    if (aligned != first)
        ::munmap(first, static_cast<std::size_t>(aligned - first));
    const std::size_t tail = static_cast<std::size_t>(first + size + HugePage - (aligned + size));
    if (tail != 0)
        ::munmap(aligned + size, tail);
#ifdef MADV_HUGEPAGE
    ::madvise(aligned, size, MADV_HUGEPAGE); // a hint only
#endif
#ifdef MADV_POPULATE_WRITE
    ::madvise(aligned, size, MADV_POPULATE_WRITE); // where it is refused, pages come as they are touched
#endif
    return aligned;
}

} // namespace

void* TPageMemory::Allocate(std::size_t bytes) {
    if (bytes >= HugeFrom)
        return AllocateHuge(bytes);
    void* memory =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

void TPageMemory::Free(void* memory, std::size_t bytes) {
    if (memory != nullptr)
        ::munmap(memory, bytes >= HugeFrom ? HugeSize(bytes) : bytes);
}
