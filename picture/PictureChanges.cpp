/*
 * Walks the addresses that two copies of a part share and collects, in rising order, those whose
 * byte or written mark differs.
 */
#include "PictureChanges.h"

#include <algorithm>

std::vector<std::uint32_t> TPictureChanges::Changed(const TPicturePart& before, const TPicturePart& after) {
    std::vector<std::uint32_t> changed;
    const std::uint64_t first = std::max(before.First, after.First);
    const std::uint64_t end =
        std::min<std::uint64_t>(before.First + before.Bytes.size(), after.First + after.Bytes.size());
    // Ranges without a common address give end <= first, so the loop does not run and the result
    // is empty.
    for (std::uint64_t address = first; address < end; ++address) {
        const std::size_t old = address - before.First;
        const std::size_t now = address - after.First;
        if (before.Bytes[old] != after.Bytes[now] || before.Written[old] != after.Written[now])
            changed.push_back(static_cast<std::uint32_t>(address));
    }
    return changed;
}
