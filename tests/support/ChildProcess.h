#pragma once

#include <string>
#include <vector>

// Runs a program to its end with standard input read from a file and standard
// output and standard error written to files.
//
//   TChildProcess::TResult r = TChildProcess::Run({program, "arg"}, TChildProcess::NullDevice, out, err);
class TChildProcess {
public:
#ifdef _WIN32
    static constexpr const char* NullDevice = "NUL";
#else
    static constexpr const char* NullDevice = "/dev/null";
#endif

    struct TResult {
        int ExitStatus = -1; // -1 when it did not start or did not exit normally
        long PeakKiB = -1;   // its peak working set, -1 where the system does not tell it
    };

    // command[0] is the program's path; the other elements are its arguments, passed as they are.
    static TResult Run(const std::vector<std::string>& command, const std::string& inPath,
                       const std::string& outPath, const std::string& errPath);
};
