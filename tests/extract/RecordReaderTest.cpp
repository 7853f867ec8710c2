/*
 * Gives TRecordReader one malformed text per case and expects Read to fail with the exact error
 * text, including the line number where one line is to blame.
 */
#include "RecordReader.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(RecordReader, RefusesWhatIsNotAStandardRecordFile) {
    // The first record's bytes sum to 0x56, so 0xAA would be its checksum and 0xAB is one off.
    const std::pair<const char*, const char*> cases[] = {
        {":0100000055AB\n:00000001FF\n", "line 1: bad checksum"},
        {":01000000AA55\n", "no end record"},
        {":01000000AA\n:00000001FF\n", "line 1: the length does not match the record"},
        {":00000001FF\n:01000000AA55\n", "line 2: a record after the end record"},
        {"S1050000AAXX00\n", "line 1: not a hex digit"},
        {"S4030000FC\n", "line 1: unknown record type"},
        {"hello\n", "line 1: not a record"},
    };
    for (const auto& [text, error] : cases) {
        TRecordReader reader;
        EXPECT_FALSE(reader.Read(text)) << text;
        EXPECT_EQ(reader.Error(), error) << text;
    }
}

} // namespace
