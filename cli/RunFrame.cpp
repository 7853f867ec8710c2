/*
 * Runs a body under a report handler and turns what happened into an exit status. Tell and End
 * only set flags, which Run reads after the body is done and standard output is flushed. Guarded
 * contains the failure of one step so that the body can go on, but lets a failed write through to
 * Run.
 */
#include "RunFrame.h"

#include "E_ErrorStr.h"

#include <exception>

TRunFrame::TRunFrame(TEncoding outEncoding, TEncoding errEncoding, int outFd, int errFd,
                     TOutputBuffer::TWriteCall writeCall)
    : OutEncoder(outEncoding), ErrEncoder(errEncoding), OutBuffer(outFd, OutEncoder, writeCall),
      ErrBuffer(errFd, ErrEncoder, writeCall) {}

int TRunFrame::Run(const TErrorReport::THandler& onReport, const std::function<void()>& body) {
    const TErrorReport::TScope scope(onReport);
    // E_WriteError derives from std::exception, so it has to be caught first; otherwise a failed
    // write would be reported like any other exception.
    try {
        body();
    } catch (const E_WriteError& e) {
        return WriteFailed(e.what());
    } catch (const E_ErrorStr&) {
        End();
    } catch (const std::exception& e) {
        Say(std::string("x19list: ") + e.what() + "\n");
        End();
    }
    std::string reason;
    if (!OutBuffer.Flush(reason))
        return WriteFailed(reason);
    // Ended outranks Told: a run that showed reports and then ended gives 2.
    return AnyEnded ? Ended : AnyTold ? Told : Clean;
}

void TRunFrame::Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const E_ErrorStr&) {
        End();
    } catch (const E_WriteError&) {
        throw;
    } catch (const std::exception& e) {
        Say(std::string("x19list: ") + e.what() + "\n");
        End();
    }
}

void TRunFrame::Say(std::string_view text) {
    ErrBuffer.AppendText(text);
    ErrBuffer.Flush();
}

void TRunFrame::SayAbout(std::string_view name, std::string_view text) {
    ErrBuffer.AppendBytes("x19list: ");
    ErrBuffer.AppendArgument(name);
    Say(text);
}

int TRunFrame::WriteFailed(const std::string& reason) {
    Say("x19list: error writing standard output: " + reason + "\n");
    return Ended;
}
