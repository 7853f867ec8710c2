#pragma once

#include <string>
#include <vector>

// Runs a program to its end with standard output and standard error going to
// files, and gives its exit status and its peak resident memory.
//
//   TChildRun run = TChildRun::Start({x19list, "--dump", file, "all"}, outFile, errFile);
//   run.ExitStatus;   // -1 when it did not exit normally
//   run.PeakKiB;      // -1 when it could not be measured
//
// On POSIX the peak comes from /usr/bin/time, which starts the program from a
// small process of its own: a child forked from this (large) test process
// would count the pages it shared with it before its exec. On Windows the
// system tells the child's peak working set.
struct TChildRun {
    int ExitStatus = -1;
    long PeakKiB = -1;

    // inFile is standard input; "|FILE" pipes FILE into it through cat (so it is no regular file).
    static TChildRun Start(const std::vector<std::string>& args, const std::string& outFile,
                           const std::string& errFile, const std::string& inFile = "/dev/null");
};
