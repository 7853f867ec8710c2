#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

// The bytes of a part that differ between two loads of the image: the value, or whether a record wrote
// it. Only addresses both parts hold are compared.
//
//   std::vector<std::uint32_t> changed = TPictureChanges::Changed(before, after);   // ascending
class TPictureChanges {
public:
    static std::vector<std::uint32_t> Changed(const TPicturePart& before, const TPicturePart& after);
};
