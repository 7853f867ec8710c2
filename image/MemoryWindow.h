#pragma once

#include <cstdint>

// The part of the compiler output this program reads: the section that holds
// the user software, and the 512 KiB window of device memory it fills.
namespace MemoryWindow {

inline constexpr const char* SectionName = "UserSoftware";
inline constexpr std::uint32_t First = 0;
inline constexpr std::uint32_t Last = 0x7FFFF;

} // namespace MemoryWindow
