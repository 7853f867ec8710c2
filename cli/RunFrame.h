#pragma once

#include "ErrorReport.h"
#include "OutputBuffer.h"
#include "TextEncoder.h"

#include <functional>
#include <string>
#include <string_view>

// What every run of x19list shares: standard output and standard error in the run's encoding,
// the report handler in place while the run's body works, the one text of a failed write to
// standard output, and the exit status: 0 when nothing is to be told, 1 when the body told
// something (reports shown, or the files of --diff differ), 2 when it ended the run (or a write
// to standard output failed, or an exception left the body).
//
//   TRunFrame frame(options.Encoding, options.Encoding, 1, 2);
//   return frame.Run(showReport, [&] { frame.Out().AppendLine(line); if (bad) frame.End(); });
class TRunFrame {
public:
    static constexpr int Clean = 0;
    static constexpr int Told = 1;
    static constexpr int Ended = 2;

    TRunFrame(TEncoding outEncoding, TEncoding errEncoding, int outFd, int errFd,
              TOutputBuffer::TWriteCall writeCall = &TOutputBuffer::SystemWrite);
    TRunFrame(const TRunFrame&) = delete;
    TRunFrame& operator=(const TRunFrame&) = delete;

    // Runs the body with onReport showing the image's reports, then writes what standard output
    // holds; gives the exit status.
    int Run(const TErrorReport::THandler& onReport, const std::function<void()>& body);
    // Runs one step of the body: an image's report (E_ErrorStr) or another exception ends the
    // run (the exception named on standard error) but not the body; a failed write leaves it.
    void Guarded(const std::function<void()>& step);

    void Tell() { AnyTold = true; }
    void End() { AnyEnded = true; }

    TOutputBuffer& Out() { return OutBuffer; }
    TOutputBuffer& Err() { return ErrBuffer; }
    // The text on standard error, at once.
    void Say(std::string_view text);
    // "x19list: " and the name as arguments are shown, then the text, at once.
    void SayAbout(std::string_view name, std::string_view text);

private:
    int WriteFailed(const std::string& reason);

    TTextEncoder OutEncoder;
    TTextEncoder ErrEncoder;
    TOutputBuffer OutBuffer;
    TOutputBuffer ErrBuffer;
    bool AnyTold = false;
    bool AnyEnded = false;
};
