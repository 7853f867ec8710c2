#pragma once

#include "ChildProcess.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs a program with its standard streams in files and gives what it wrote.
struct TProcessResult {
    int Status = -1; // exit status, or -1 when it did not exit normally
    std::string Out;
    std::string Err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline TProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                                 const std::filesystem::path& dir,
                                 const std::string& stdinPath = TChildProcess::NullDevice) {
    const std::string outPath = (dir / "stdout").string();
    const std::string errPath = (dir / "stderr").string();
    std::vector<std::string> command{program};
    command.insert(command.end(), args.begin(), args.end());
    TProcessResult result;
    result.Status = TChildProcess::Run(command, stdinPath, outPath, errPath).ExitStatus;
    result.Out = ReadWholeFile(outPath);
    result.Err = ReadWholeFile(errPath);
    return result;
}
