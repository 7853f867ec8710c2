#include "ChildRun.h"

#include "ChildProcess.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

constexpr const char* TimeProgram = "/usr/bin/time";

// The last line: time puts "Command exited with non-zero status N" before it.
long ReadPeak(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::string last;
    while (std::getline(file, line))
        last = line;
    try {
        return last.empty() ? -1 : std::stol(last);
    } catch (...) {
        return -1;
    }
}

} // namespace

TChildRun TChildRun::Start(const std::vector<std::string>& args, const std::string& outFile,
                           const std::string& errFile, const std::string& inFile) {
    const std::string peakFile = errFile + ".peak";
    std::error_code error;
    const bool timed = std::filesystem::exists(TimeProgram, error);
    std::vector<std::string> command;
    if (timed)
        command = {TimeProgram, "-f", "%M", "-o", peakFile};
    const bool piped = inFile.starts_with("|");
    if (piped) // the peak is the largest of the pipeline's processes
        command.insert(command.end(), {"/bin/sh", "-c", "cat \"$0\" | exec \"$@\"", inFile.substr(1)});
    command.insert(command.end(), args.begin(), args.end());
    const TChildProcess::TResult result =
        TChildProcess::Run(command, piped ? TChildProcess::NullDevice : inFile, outFile, errFile);
    TChildRun run;
    run.ExitStatus = result.ExitStatus;
    run.PeakKiB = result.PeakKiB;
    if (timed) {
        run.PeakKiB = ReadPeak(peakFile);
        std::filesystem::remove(peakFile, error);
    }
    return run;
}
