#pragma once

#include "PageMemory.h"

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// An allocator for byte buffers that are filled at once (read into, or set whole):
// new elements are left uninitialised where no value is given, and a block of
// LargeBytes or more has its pages made present in one call.
//
//   std::vector<std::uint8_t, TPageAllocator<std::uint8_t>> bytes;
//   bytes.resize(size);                               // not zeroed
//   TPageArray<std::uint8_t> image = MakePageArray<std::uint8_t>(0x80000);
template <typename T> class TPageAllocator {
public:
    using value_type = T;
    static constexpr std::size_t LargeBytes = std::size_t{128} * 1024;

    TPageAllocator() = default;
    template <typename U> TPageAllocator(const TPageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n * sizeof(T) < LargeBytes)
            return std::allocator<T>().allocate(n);
        void* memory = TPageMemory::Allocate(n * sizeof(T));
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n * sizeof(T) < LargeBytes)
            std::allocator<T>().deallocate(p, n);
        else
            TPageMemory::Free(p, n * sizeof(T));
    }

    template <typename U> void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args> void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    template <typename U> bool operator==(const TPageAllocator<U>&) const noexcept { return true; }
};

template <typename T> struct TPageDeleter {
    std::size_t Count = 0;
    void operator()(T* p) const noexcept { TPageAllocator<T>().deallocate(p, Count); }
};

// An uninitialised array of a trivial type from TPageAllocator.
template <typename T> using TPageArray = std::unique_ptr<T[], TPageDeleter<T>>;

template <typename T> TPageArray<T> MakePageArray(std::size_t count) {
    static_assert(std::is_trivial_v<T>);
    return TPageArray<T>(TPageAllocator<T>().allocate(count), TPageDeleter<T>{count});
}
