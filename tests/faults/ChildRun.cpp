#include "ChildRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

constexpr const char* TimeProgram = "/usr/bin/time";

[[noreturn]] void RunChild(const std::vector<std::string>& args, const std::string& outFile,
                           const std::string& errFile, const std::string& inFile) {
    const int in = ::open(inFile.c_str(), O_RDONLY);
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
        ::_exit(127);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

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
    const bool timed = ::access(TimeProgram, X_OK) == 0;
    std::vector<std::string> command;
    if (timed)
        command = {TimeProgram, "-f", "%M", "-o", peakFile};
    const bool piped = inFile.starts_with("|");
    if (piped) // the peak is the largest of the pipeline's processes
        command.insert(command.end(), {"/bin/sh", "-c", "cat \"$0\" | exec \"$@\"", inFile.substr(1)});
    command.insert(command.end(), args.begin(), args.end());
    TChildRun run;
    const pid_t pid = ::fork();
    if (pid == 0)
        RunChild(command, outFile, errFile, piped ? "/dev/null" : inFile);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return run;
    if (WIFEXITED(status))
        run.ExitStatus = WEXITSTATUS(status);
    if (timed) {
        run.PeakKiB = ReadPeak(peakFile);
        ::unlink(peakFile.c_str());
    }
    return run;
}
