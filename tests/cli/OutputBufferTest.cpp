/*
 * Checks how the output buffer drives its write call: short writes, interruptions, a device that
 * takes nothing and one that fails. The buffer gets a plain function, which can carry no state, so
 * its behaviour and record live in the global Device. Each test resets that before it builds a
 * buffer.
 */
#include "OutputBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

// What the fake write call does on each call, and what it took.
struct TFakeDevice {
    std::string Written;
    int Calls = 0;
    std::size_t MostPerCall = 0; // 0: takes nothing and reports 0
    int FailFirst = 0;           // number of calls that fail with FailErrno before any success
    int FailErrno = 0;
};

TFakeDevice Device;

void ResetDevice(std::size_t mostPerCall, int failFirst = 0, int failErrno = 0) {
    Device = TFakeDevice();
    Device.MostPerCall = mostPerCall;
    Device.FailFirst = failFirst;
    Device.FailErrno = failErrno;
}

// A call is counted first, then fails while the failures last, and otherwise takes at most
// MostPerCall bytes.
std::ptrdiff_t FakeWrite(int, const void* data, std::size_t size) {
    if (++Device.Calls > 1000)
        return -1; // a loop that never ends would otherwise hang the test
    if (Device.Calls <= Device.FailFirst) {
        errno = Device.FailErrno;
        return -1;
    }
    const std::size_t taken = std::min(size, Device.MostPerCall);
    Device.Written.append(static_cast<const char*>(data), taken);
    return static_cast<std::ptrdiff_t>(taken);
}

// Two calls fail with EINTR and must be retried. The ten encoded bytes then go out three at a
// time, with FC turned into C3 BC.
TEST(OutputBuffer, FlushWritesEverythingThroughShortWritesAndInterruptions) {
    ResetDevice(3, 2, EINTR);
    const TTextEncoder encoder(TEncoding::Utf8);
    TOutputBuffer out(1, encoder, &FakeWrite);
    out.AppendLine("T\xFCr");
    out.AppendText("zwei\n");
    std::string reason;
    EXPECT_TRUE(out.Flush(reason));
    EXPECT_EQ(Device.Written, "T\xC3\xBCr\nzwei\n");
    EXPECT_EQ(reason, "");
}

// A write that returns 0 sets no errno, so EIO has to come from the buffer, and after one call
// rather than endless retries.
TEST(OutputBuffer, WriteThatTakesNothingEndsTheFlushWithAnError) {
    ResetDevice(0);
    const TTextEncoder encoder(TEncoding::Utf8);
    TOutputBuffer out(1, encoder, &FakeWrite);
    out.AppendLine("line");
    std::string reason;
    EXPECT_FALSE(out.Flush(reason));
    EXPECT_EQ(reason, std::strerror(EIO));
    EXPECT_EQ(Device.Calls, 1);
}

TEST(OutputBuffer, FailedWriteOfAFullBlockRaisesAndStaysFailed) {
    ResetDevice(1, 1, EPIPE);
    const TTextEncoder encoder(TEncoding::Utf8);
    TOutputBuffer out(1, encoder, &FakeWrite);
    const std::string line(1000, 'x');
    // One line more than BlockSize / 1000 is sure to pass the block size, so a write happens
    // before any Flush.
    EXPECT_THROW(for (std::size_t i = 0; i <= TOutputBuffer::BlockSize / line.size(); ++i)
                     out.AppendLine(line),
                 E_WriteError);
    out.AppendLine("more");
    std::string reason;
    EXPECT_FALSE(out.Flush(reason));
    EXPECT_EQ(reason, std::strerror(EPIPE));
    // The device fails just once and would take later bytes, so an empty record proves that
    // nothing was tried again.
    EXPECT_EQ(Device.Written, "");
}

} // namespace
