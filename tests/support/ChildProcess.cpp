/*
 * Runs programs for tests on top of TChildProcess::Run. RunMeasured puts a timing program, and if
 * asked a pipe, in front of the command and reads the peak memory back from a file. RunProcess
 * collects both output streams as text once the program has ended.
 */
#include "ChildProcess.h"
#include "TempFolder.h"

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
    // std::stol throws on text that is no number or is too large; both end as -1, the value for
    // "not measured".
    try {
        return last.empty() ? -1 : std::stol(last);
    } catch (...) {
        return -1;
    }
}

} // namespace

TChildProcess::TResult TChildProcess::RunMeasured(const std::vector<std::string>& args,
                                                  const std::string& outPath, const std::string& errPath,
                                                  const std::string& inPath) {
    const std::string peakFile = errPath + ".peak";
    std::error_code error;
    const bool timed = *TimeProgram != '\0' && std::filesystem::exists(TimeProgram, error);
    std::vector<std::string> command;
    // "-o" sends the figure to its own file, so the program's standard error stays unmixed; "%M"
    // is the peak resident size in KiB.
    if (timed)
        command = {TimeProgram, "-f", "%M", "-o", peakFile};
#ifdef _WIN32
    // No shell to make the pipe: the file itself is the standard input.
    const bool piped = false;
    const std::string input = inPath.starts_with("|") ? inPath.substr(1) : inPath;
#else
    const bool piped = inPath.starts_with("|");
    const std::string& input = inPath;
#endif
    // The shell takes the file as $0 and the program with its arguments as "$@", so blanks in them
    // need no quoting.
    if (piped) // the peak is the largest of the pipeline's processes
        command.insert(command.end(), {"/bin/sh", "-c", "cat \"$0\" | exec \"$@\"", inPath.substr(1)});
    command.insert(command.end(), args.begin(), args.end());
    // With a pipe, cat supplies the program's input, so the outer command gets the null device.
    TResult result = Run(command, piped ? NullDevice : input, outPath, errPath);
    if (timed) {
        result.PeakKiB = ReadPeak(peakFile);
        std::filesystem::remove(peakFile, error);
    }
    return result;
}

TProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& dir, const std::string& stdinPath) {
    const std::string outPath = (dir / "stdout").string();
    const std::string errPath = (dir / "stderr").string();
    std::vector<std::string> command{program};
    command.insert(command.end(), args.begin(), args.end());
    TProcessResult result;
    result.Status = TChildProcess::Run(command, stdinPath, outPath, errPath).ExitStatus;
    // Read after Run has returned, when the program has finished writing.
    result.Out = TTempFolder::Read(outPath);
    result.Err = TTempFolder::Read(errPath);
    return result;
}
