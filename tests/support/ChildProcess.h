#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs a program to its end with standard input read from a file and standard
// output and standard error written to files.
//
//   TChildProcess::TResult r = TChildProcess::Run({program, "arg"}, TChildProcess::NullDevice, out, err);
//   TChildProcess::TResult m = TChildProcess::RunMeasured({program, "arg"}, out, err);  // with its peak
//   TProcessResult p = RunProcess(program, {"arg"}, folder);   // what it wrote, as text
class TChildProcess {
public:
#ifdef _WIN32
    static constexpr const char* NullDevice = "NUL";
#else
    static constexpr const char* NullDevice = "/dev/null";
#endif

    struct TResult {
        int ExitStatus = -1; // -1 when it did not start or did not exit normally
        long PeakKiB = -1;   // its peak resident memory, -1 where it was not measured
    };

    // command[0] is the program's path; the other elements are its arguments, passed as they are.
    // Windows tells the child's peak working set; POSIX leaves PeakKiB at -1 (see RunMeasured).
    static TResult Run(const std::vector<std::string>& command, const std::string& inPath,
                       const std::string& outPath, const std::string& errPath);

    // The same with the peak measured. On POSIX it comes from /usr/bin/time, which starts
    // the program from a small process of its own: a child forked from this (large) test
    // process would count the pages it shared with it before its exec. inPath "|FILE" pipes
    // FILE into standard input through cat (so it is no regular file; on Windows the file
    // itself is standard input).
    static TResult RunMeasured(const std::vector<std::string>& command, const std::string& outPath,
                               const std::string& errPath, const std::string& inPath = NullDevice);
};

// What a program wrote to its standard output and standard error.
struct TProcessResult {
    int Status = -1; // exit status, or -1 when it did not exit normally
    std::string Out;
    std::string Err;
};

// Runs the program with its streams in files "stdout" and "stderr" of the folder dir.
TProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& dir,
                          const std::string& stdinPath = TChildProcess::NullDevice);
