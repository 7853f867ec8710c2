// The version block of an executable, in the section that TVersionLoader reads.
#include "OwnVersion.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr TVersionBlockBuilder Builder = TOwnVersion::Block();

constexpr std::array<std::uint8_t, Builder.Size()> Bytes() {
    std::array<std::uint8_t, Builder.Size()> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = Builder[i];
    return bytes;
}

// AddressSanitizer's guard bytes after a global would become part of the section: clang's are kept out.
#ifdef __clang__
[[clang::no_sanitize("address")]]
#endif
[[gnu::used, gnu::section(".kd_version")]] const std::array<std::uint8_t, Builder.Size()>
    VersionBlock = Bytes();

} // namespace
