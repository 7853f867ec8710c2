#include "MemoryStream.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

TEST(MemoryStream, NoDescriptorLoadsNothing) {
    TMemoryStream stream;
    stream.Assign("old");
    EXPECT_FALSE(stream.LoadFromDescriptor(-1));
    EXPECT_EQ(stream.Size(), 0u);
}

#ifndef _WIN32
// A descriptor that cannot be read (here one opened for writing only) fails the load and leaves no bytes,
// whether the file's size is known (a regular file with bytes) or not (an empty one is read to its end).
TEST(MemoryStream, ReadErrorFailsTheLoadAndLeavesItEmpty) {
    const TTempFolder folder;
    for (const std::string& content : {std::string("S1050000AABB95\n"), std::string()}) {
        const std::string path = folder.Write("input.x19", content);
        const int fd = ::open(path.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        TMemoryStream stream;
        stream.Assign("old");
        EXPECT_FALSE(stream.LoadFromDescriptor(fd)) << content.size();
        EXPECT_EQ(stream.Size(), 0u) << content.size();
        ::close(fd);
    }
}
#endif

struct TLineCase {
    const char* Text;
    std::size_t Position;
    std::size_t Line;
};

// CR LF and bare CR as the compiler may write them: only the line feed ends a line.
TEST(MemoryStream, LineNumberCountsTheLineFeedsBeforeThePosition) {
    const TLineCase cases[] = {
        {"", 0, 1},          {"", 5, 1},        {"ab\ncd", 0, 1},       {"ab\ncd", 2, 1},
        {"ab\ncd", 3, 2},    {"ab\ncd", 99, 2}, {"ab\r\ncd\r\n", 4, 2}, {"ab\r\ncd\r\n", 8, 3},
        {"a\rb\rc\n", 5, 1}, {"\n\n\n", 3, 4},
    };
    for (const TLineCase& c : cases) {
        TMemoryStream stream;
        stream.Assign(c.Text);
        EXPECT_EQ(stream.LineNumber(c.Position), c.Line) << '"' << c.Text << "\" at " << c.Position;
    }
}

} // namespace
