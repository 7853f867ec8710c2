#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// An allocator whose containers leave new bytes uninitialised where no value is
// given: a std::vector<std::uint8_t> resized to be read into is not zeroed first.
template <typename T> class TUninitializedAllocator : public std::allocator<T> {
public:
    template <typename U> struct rebind { using other = TUninitializedAllocator<U>; };

    TUninitializedAllocator() = default;
    template <typename U> TUninitializedAllocator(const TUninitializedAllocator<U>&) noexcept {}

    template <typename U> void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args> void construct(U* place, Args&&... args) {
        std::allocator_traits<std::allocator<T>>::construct(static_cast<std::allocator<T>&>(*this), place,
                                                            std::forward<Args>(args)...);
    }
};
