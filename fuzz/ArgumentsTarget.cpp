// The argument strings of x19list and the window's dialogs: the same bytes as a range argument
// (FuzzRange.cpp) and as a checksum's name or parameters (FuzzChecksum.cpp).

#include "FuzzParts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRange(data, size);
    FuzzChecksum(data, size);
    return 0;
}
