#include "ChildRun.h"

#include "ChildProcess.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

#ifdef _WIN32
constexpr const char* TimeProgram = ""; // the child's peak comes from the system
#else
constexpr const char* TimeProgram = "/usr/bin/time";
#endif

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
    const bool timed = *TimeProgram != '\0' && std::filesystem::exists(TimeProgram, error);
    std::vector<std::string> command;
    if (timed)
        command = {TimeProgram, "-f", "%M", "-o", peakFile};
#ifdef _WIN32
    // No shell to make the pipe: the file itself is the standard input.
    const bool piped = false;
    const std::string input = inFile.starts_with("|") ? inFile.substr(1) : inFile;
#else
    const bool piped = inFile.starts_with("|");
    const std::string& input = inFile;
#endif
    if (piped) // the peak is the largest of the pipeline's processes
        command.insert(command.end(), {"/bin/sh", "-c", "cat \"$0\" | exec \"$@\"", inFile.substr(1)});
    command.insert(command.end(), args.begin(), args.end());
    const TChildProcess::TResult result =
        TChildProcess::Run(command, piped ? TChildProcess::NullDevice : input, outFile, errFile);
    TChildRun run;
    run.ExitStatus = result.ExitStatus;
    run.PeakKiB = result.PeakKiB;
    if (timed) {
        run.PeakKiB = ReadPeak(peakFile);
        std::filesystem::remove(peakFile, error);
    }
    return run;
}
