#pragma once

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// x19list run in a folder of the test's own, where its inputs are written.
// X19LIST comes from the build.
class TX19listRun : public ::testing::Test {
protected:
    TProcessResult Run(const std::vector<std::string>& args,
                       const std::string& stdinPath = TChildProcess::NullDevice) {
        return RunProcess(X19LIST, args, Dir, stdinPath);
    }

    std::string WriteInput(const std::string& name, const std::string& text) {
        return Folder.Write(name, text);
    }

    TTempFolder Folder;
    const std::filesystem::path& Dir = Folder.Path();
};
