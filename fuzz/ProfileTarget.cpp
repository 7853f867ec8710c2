// The profile: its INI text read and written (FuzzProfile.cpp), and the parts of a Windows path that
// name it (FuzzDateiname.cpp), on the same inputs.

#include "FuzzParts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzProfile(data, size);
    FuzzDateiname(data, size);
    return 0;
}
