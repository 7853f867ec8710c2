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

[[gnu::used, gnu::section(".kd_version")]] const std::array<std::uint8_t, Builder.Size()> VersionBlock =
    Bytes();

} // namespace
