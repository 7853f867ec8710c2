/*
 * Checks, with a table of part pairs, that TPictureChanges::Changed lists the addresses held by
 * both parts where the value or the written mark differs.
 */
#include "PictureChanges.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TPicturePart Part(std::uint32_t first, std::vector<std::uint8_t> bytes, std::vector<std::uint8_t> written) {
    TPicturePart part;
    part.First = first;
    part.Bytes = std::move(bytes);
    part.Written = std::move(written);
    return part;
}

struct TCase {
    const char* Name;
    TPicturePart Before;
    TPicturePart After;
    std::vector<std::uint32_t> Changed;
};

TEST(PictureChangesTest, ValueOrWrittenDifferOnTheCommonAddresses) {
    // In the shifted case the parts share 0x102 and 0x103. There 3 meets 3 and 4 meets 5, so 0x103
    // alone is listed; 0x104 is left out because the first part ends before it.
    const TCase cases[] = {
        {"alike", Part(0x100, {1, 2, 3}, {1, 1, 1}), Part(0x100, {1, 2, 3}, {1, 1, 1}), {}},
        {"a value", Part(0x100, {1, 2, 3}, {1, 1, 1}), Part(0x100, {1, 9, 3}, {1, 1, 1}), {0x101}},
        {"written only", Part(0x100, {0xFF, 2}, {0, 1}), Part(0x100, {0xFF, 2}, {1, 1}), {0x100}},
        {"shifted parts",
         Part(0x100, {1, 2, 3, 4}, {1, 1, 1, 1}),
         Part(0x102, {3, 5, 6}, {1, 1, 1}),
         {0x103}},
        {"apart", Part(0x100, {1}, {1}), Part(0x200, {2}, {1}), {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TPictureChanges::Changed(c.Before, c.After), c.Changed) << c.Name;
}

} // namespace
