/*
 * Runs a command in a forked child with its standard streams redirected to files, and waits for it
 * to end. The child does not return from Exec: it becomes the program or leaves with 127, which
 * the parent sees as an ordinary exit status.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void Exec(const std::vector<std::string>& command, const std::string& inPath,
                       const std::string& outPath, const std::string& errPath) {
    const int in = ::open(inPath.c_str(), O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and stdio buffers that the child copied from the parent; exit
    // would run and flush them a second time.
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
        ::_exit(127);
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer. It does not search PATH, so
    // command[0] must be a path.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

} // namespace

// The peak is not measured here: a child forked from a large test process
// counts the pages it shared with it before its exec.
TChildProcess::TResult TChildProcess::Run(const std::vector<std::string>& command, const std::string& inPath,
                                          const std::string& outPath, const std::string& errPath) {
    TResult result;
    const pid_t pid = ::fork();
    if (pid == 0)
        Exec(command, inPath, outPath, errPath);
    int status = 0;
    // A failed fork or a child ended by a signal leaves ExitStatus as TResult initialises it.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.ExitStatus = WEXITSTATUS(status);
    return result;
}
