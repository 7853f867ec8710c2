#include "MemoryStream.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <thread>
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

// A pipe's bytes come whole, whatever their count against the reads' sizes: none, fewer than the
// first small read, just it, just over it, and many reads' worth.
TEST(MemoryStream, PipeIsReadWhole) {
    for (const std::size_t size : {0, 1, 4095, 4096, 4097, 300001}) {
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>('0' + i * 7 % 61);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        std::thread writer([&content, fd = ends[1]] {
            for (std::size_t at = 0; at < content.size();) {
                const ::ssize_t n = ::write(fd, content.data() + at, content.size() - at);
                if (n <= 0)
                    break;
                at += static_cast<std::size_t>(n);
            }
            ::close(fd);
        });
        TMemoryStream stream;
        const bool loaded = stream.LoadFromDescriptor(ends[0]);
        writer.join();
        ::close(ends[0]);
        EXPECT_TRUE(loaded) << size;
        ASSERT_EQ(stream.Size(), size);
        EXPECT_TRUE(std::string(reinterpret_cast<const char*>(stream.Memory()), stream.Size()) == content)
            << size;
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
