#pragma once

#include <cstddef>
#include <cstdint>

// The checks that the fuzz targets combine. Each takes the whole input and reads it in its own way
// (FuzzExport, for one, takes its first bytes as options and ranges and the rest as the file), so
// that one target per parser runs them all on the same inputs and one corpus serves them.

// The compiler output file (FileTarget.cpp).
void FuzzSection(const std::uint8_t* data, std::size_t size);
void FuzzBuild(const std::uint8_t* data, std::size_t size);
void FuzzImage(const std::uint8_t* data, std::size_t size);
void FuzzListing(const std::uint8_t* data, std::size_t size);
void FuzzJson(const std::uint8_t* data, std::size_t size);
void FuzzExport(const std::uint8_t* data, std::size_t size);
// The profile and the parts of a Windows path (ProfileTarget.cpp).
void FuzzProfile(const std::uint8_t* data, std::size_t size);
void FuzzDateiname(const std::uint8_t* data, std::size_t size);
// The argument strings: ranges and checksums (ArgumentsTarget.cpp).
void FuzzRange(const std::uint8_t* data, std::size_t size);
void FuzzChecksum(const std::uint8_t* data, std::size_t size);
