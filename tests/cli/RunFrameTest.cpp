/*
 * Checks what a run frame makes of the body it runs: the exit status, the text on both streams,
 * and who receives error reports meanwhile. A table of bodies runs through one parameterised test,
 * in which a fake write call collects output and messages in the global Streams. Status 0 means
 * nothing to tell, 1 that the body called Tell, and 2 that the run ended early or failed, which
 * outranks 1.
 */
#include "RunFrame.h"

#include "E_ErrorStr.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// Standard output (1) and standard error (2) of the frame; output fails with ENOSPC when asked.
struct TStreams {
    std::string Out;
    std::string Err;
    bool OutFull = false;
};

TStreams Streams;

// Takes everything in one call. A full output affects descriptor 1 alone, so the message about it
// can still arrive on descriptor 2.
std::ptrdiff_t FakeWrite(int fd, const void* data, std::size_t size) {
    if (fd == 1 && Streams.OutFull) {
        errno = ENOSPC;
        return -1;
    }
    (fd == 1 ? Streams.Out : Streams.Err).append(static_cast<const char*>(data), size);
    return static_cast<std::ptrdiff_t>(size);
}

// Built with strerror because the wording for ENOSPC differs between platforms.
const std::string WriteFailed =
    std::string("x19list: error writing standard output: ") + std::strerror(ENOSPC) + "\n";

// The body receives the frame as an argument because the test creates it only after the case was
// made.
struct TFrameCase {
    const char* Name;
    std::function<void(TRunFrame&)> Body;
    bool OutFull;
    int Status;
    std::string Out;
    std::string Err;
};

void PrintTo(const TFrameCase& c, std::ostream* os) {
    *os << c.Name;
}

class RunFrameTest : public ::testing::TestWithParam<TFrameCase> {};

TEST_P(RunFrameTest, OwnsTheStatusAndTheTextsOfAFailure) {
    const TFrameCase& c = GetParam();
    Streams = TStreams{};
    Streams.OutFull = c.OutFull;
    TRunFrame frame(TEncoding::Utf8, TEncoding::Utf8, 1, 2, &FakeWrite);
    // The first argument leaves the report handler empty. The streams are compared while the frame
    // still exists, so Run itself must have written out what was buffered.
    EXPECT_EQ(frame.Run({}, [&] { c.Body(frame); }), c.Status);
    EXPECT_EQ(Streams.Out, c.Out);
    EXPECT_EQ(Streams.Err, c.Err);
}

// Fills a whole block, so the write happens inside the body and not at the end of the run.
void Big(TRunFrame& frame) {
    frame.Out().AppendText(std::string(TOutputBuffer::BlockSize, 'x'));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, RunFrameTest,
    ::testing::Values(TFrameCase{"NothingToTell", [](TRunFrame& f) { f.Out().AppendLine("a"); }, false, 0,
                                 "a\n", ""},
                      TFrameCase{"Told",
                                 [](TRunFrame& f) {
                                     // Tell changes the status but does not hold back output that
                                     // follows it.
                                     f.Tell();
                                     f.Out().AppendLine("a");
                                 },
                                 false, 1, "a\n", ""},
                      TFrameCase{"EndedOverTold",
                                 [](TRunFrame& f) {
                                     // End after Tell gives 2, and the body still goes on to its
                                     // message.
                                     f.Tell();
                                     f.End();
                                     f.SayAbout("b\xC3\xA4.x19", ": no such file\n");
                                 },
                                 false, 2, "", "x19list: b\xC3\xA4.x19: no such file\n"},
                      TFrameCase{"ExceptionIsNamedAndWhatWasWrittenStays",
                                 [](TRunFrame& f) {
                                     // This line is still in the buffer when the exception leaves
                                     // the body; it must be written all the same.
                                     f.Out().AppendLine("a");
                                     throw std::runtime_error("out of room");
                                 },
                                 false, 2, "a\n", "x19list: out of room\n"},
                      TFrameCase{"ReportEndsTheRunSilently",
                                 [](TRunFrame&) { throw E_ErrorStr("shown already"); }, false, 2, "", ""},
                      TFrameCase{"GuardedStepEndsTheRunNotTheBody",
                                 [](TRunFrame& f) {
                                     // Guarded keeps both exceptions from leaving the body, as the
                                     // later line shows. The first is named on standard error; the
                                     // second adds no text, since an E_ErrorStr counts as shown
                                     // already.
                                     f.Guarded([] { throw std::runtime_error("bad step"); });
                                     f.Guarded([] { throw E_ErrorStr("shown already"); });
                                     f.Out().AppendLine("after");
                                 },
                                 false, 2, "after\n", "x19list: bad step\n"},
                      TFrameCase{"FailedWriteAtTheEnd", [](TRunFrame& f) { f.Out().AppendLine("a"); }, true,
                                 2, "", WriteFailed},
                      TFrameCase{"FailedWriteLeavesTheBodyOnce",
                                 [](TRunFrame& f) {
                                     // A failed write is the exception that Guarded lets through:
                                     // the Say after it must not run, and the error is reported
                                     // once, not again at the end.
                                     f.Guarded([&] { Big(f); });
                                     f.Say("not reached\n");
                                 },
                                 true, 2, "", WriteFailed}),
    [](const auto& info) { return std::string(info.param.Name); });

// The reports go to the run's handler while its body works, and to the one before after it.
TEST(RunFrame, InstallsTheReportHandlerForTheBody) {
    // Declared before the outer scope, whose handler refers to it, so that it is destroyed after
    // that scope.
    std::string seen;
    const TErrorReport::TScope outer(
        [&](const TErrorReport::TShown& shown) { seen += "outer:" + shown.Text; });
    Streams = TStreams{};
    TRunFrame frame(TEncoding::Utf8, TEncoding::Utf8, 1, 2, &FakeWrite);
    // A report alone leaves the status at 0. The run's handler replaces the outer one, so "inside"
    // is seen once and not by both.
    const int status = frame.Run([&](const TErrorReport::TShown& shown) { seen += "run:" + shown.Text; },
                                 [] {
                                     TErrorReport::Show({"Caption", "inside"});
                                 });
    // The frame is still alive here, so the outer handler must be back as soon as Run returns, not
    // when the frame is destroyed.
    TErrorReport::Show({"Caption", "after"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen, "run:insideouter:after");
}

} // namespace
