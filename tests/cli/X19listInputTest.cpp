#include "ChildProcess.h"
#include "FileSystemPath.h"
#include "TempFolder.h"
#include "TestSystem.h"
#include "X19listRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// X19LIST, EXAMPLE_FILE and EXAMPLE_FILE_2 come from the build.
// What x19list reads and where it writes: inputs it cannot use, pipes given by name,
// a full disk, and the user's names and arguments on a terminal.

namespace {

namespace fs = std::filesystem;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

// Every mode, FILE standing for the input.
const std::vector<std::vector<std::string>> Modes{
    {"FILE", "all"},
    {"--squeeze", "FILE", "UserTexte", "20000+0x40"},
    {"--info", "FILE"},
    {"--info", "--json", "FILE"},
    {"--json", "FILE", "UserTexte", "AdressTabelle"},
    {"--diff", "FILE", EXAMPLE_FILE_2},
    {"--diff", "--stat", EXAMPLE_FILE_2, "FILE", "all"},
};

std::vector<std::string> WithFile(std::vector<std::string> args, const std::string& file) {
    for (std::string& arg : args)
        if (arg == "FILE")
            arg = file;
    return args;
}

class X19listInputTest : public TX19listRun {
protected:
    // Runs a shell command line in the test's folder with $X standing for x19list.
    TProcessResult Shell(const std::string& script) {
        return RunProcess(
            "/bin/sh", {"-c", "X=\"$1\"; cd \"$2\" || exit 99; " + script, "sh", X19LIST, Dir.string()}, Dir);
    }
};

// Every mode names an input it cannot use in the same words, with status 2 and nothing else.
TEST_F(X19listInputTest, UnusableInputIsNamedInEveryMode) {
    struct {
        std::string Path;
        std::string Problem;
    } inputs[] = {
        {(Dir / "missing.x19").string(), "no such file"},
        {Dir.string(), "is a folder"},
#ifndef _WIN32
        // Wine answers for NUL as for a missing file; tools/compare-windows compares that case.
        {TestSystem::Device, "is not a regular file"},
#endif
    };
    for (const auto& input : inputs) {
        for (const std::vector<std::string>& mode : Modes) {
            const std::vector<std::string> args = WithFile(mode, input.Path);
            const TProcessResult result = Run(args);
            EXPECT_EQ(result.Status, 2) << args[0] << " " << input.Path;
            EXPECT_EQ(result.Out, "") << args[0] << " " << input.Path;
            const std::string listed = args[0] == "--diff" ? "" : "; nothing listed";
            EXPECT_EQ(result.Err, "x19list: " + input.Path + ": " + input.Problem + listed + "\n") << args[0];
        }
    }
}

// Each run waits a moment for a writer that may still be starting: two modes, one of each loader.
TEST_F(X19listInputTest, FifoWithoutAWriterIsEmptyAndNotWaitedForLong) {
    if (!TestSystem::HasFifos)
        GTEST_SKIP() << TestSystem::NoFifos;
    const std::string fifo = (Dir / "fifo").string();
    ASSERT_TRUE(TestSystem::MakeFifo(fifo));
    for (const std::vector<std::string>& mode : {Modes[0], Modes[5]}) {
        const TProcessResult result = Run(WithFile(mode, fifo));
        EXPECT_EQ(result.Status, 2) << mode[0];
        EXPECT_EQ(result.Out, "") << mode[0];
        EXPECT_NE(result.Err.find("x19list: " + fifo + ": no data (an empty pipe)"), std::string::npos)
            << result.Err;
    }
}

// /dev/stdin on a pipe, a FIFO with a writer: read as standard input is, in every mode.
TEST_F(X19listInputTest, PipesGivenByNameAreReadAsStandardInput) {
    if (!TestSystem::HasFifos)
        GTEST_SKIP() << TestSystem::NoFifos;
    const std::string fifo = (Dir / "fifo").string();
    ASSERT_TRUE(TestSystem::MakeFifo(fifo));
    for (const std::vector<std::string>& mode : Modes) {
        const TProcessResult fromFile = Run(WithFile(mode, EXAMPLE_FILE));
        ASSERT_LE(fromFile.Status, 1) << mode[0] << fromFile.Err;
        std::string command;
        for (const std::string& arg : WithFile(mode, "\"$P\""))
            command += " " + (arg == "\"$P\"" ? arg : "'" + arg + "'");
        const TProcessResult pipe = Shell("P=/dev/stdin; cat '" EXAMPLE_FILE "' | \"$X\"" + command);
        EXPECT_EQ(pipe.Status, fromFile.Status) << mode[0] << pipe.Err;
        EXPECT_EQ(pipe.Out, ReplaceAll(fromFile.Out, EXAMPLE_FILE, "/dev/stdin")) << mode[0];
        const TProcessResult named =
            Shell("P='" + fifo + "'; cat '" EXAMPLE_FILE "' >\"$P\" & \"$X\"" + command);
        EXPECT_EQ(named.Status, fromFile.Status) << mode[0] << named.Err;
        EXPECT_EQ(named.Out, ReplaceAll(fromFile.Out, EXAMPLE_FILE, fifo)) << mode[0];
    }
}

// --help, --version, a listing, a usage error: a full disk is said, with status 2.
TEST_F(X19listInputTest, FullDiskIsSaid) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const std::string err = (Dir / "err").string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 {"--version"},
                                                 {EXAMPLE_FILE, "all"},
                                                 {"--info", EXAMPLE_FILE}}) {
        std::vector<std::string> command{X19LIST};
        command.insert(command.end(), args.begin(), args.end());
        const TChildProcess::TResult result =
            TChildProcess::Run(command, TChildProcess::NullDevice, "/dev/full", err);
        EXPECT_EQ(result.ExitStatus, 2) << args[0];
        EXPECT_EQ(TTempFolder::Read(err), "x19list: error writing standard output: No space left on device\n")
            << args[0];
    }
}

// Names and arguments reach a UTF-8 terminal with their controls as pictures, C1 controls and
// bytes that are not UTF-8 as U+FFFD; in Windows-1252 they stay as they came.
TEST_F(X19listInputTest, NamesAndArgumentsCannotSteerTheTerminal) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows file name cannot hold control characters";
#endif
    const std::string hostile = "\x1B[31mRED\x07\xC2\x9B\xFF\nx";
    const std::string shown = "\u241B[31mRED\u2407\uFFFD\uFFFD\u240Ax";
    const std::string usagePrefix = "x19list: unknown area '";
    const TProcessResult usage = Run({EXAMPLE_FILE, hostile});
    EXPECT_EQ(usage.Status, 64);
    EXPECT_EQ(usage.Err.substr(0, usage.Err.find('\n')), usagePrefix + shown + "'");
    const TProcessResult rawUsage = Run({"--encoding=cp1252", EXAMPLE_FILE, hostile});
    EXPECT_EQ(rawUsage.Err.rfind(usagePrefix + hostile + "'\n", 0), 0u);

    const std::string path = TFileSystemPath::Text(Dir / TFileSystemPath::From(hostile + ".x19"));
    fs::copy_file(EXAMPLE_FILE_2, TFileSystemPath::From(path));
    const std::string shownPath = TFileSystemPath::Text(Dir) + "/" + shown + ".x19";
    const TProcessResult diff = Run({"--diff", EXAMPLE_FILE, path, "UserTexte"});
    EXPECT_EQ(diff.Status, 1);
    EXPECT_NE(diff.Out.find("\n+++ " + shownPath + "\n"), std::string::npos) << diff.Out;
    EXPECT_EQ(diff.Out.find('\x1B'), std::string::npos);
    const TProcessResult rawDiff = Run({"--encoding=cp1252", "--diff", EXAMPLE_FILE, path, "UserTexte"});
    EXPECT_NE(rawDiff.Out.find("\n+++ " + path + "\n"), std::string::npos);

    for (const std::vector<std::string>& mode : Modes) {
        const std::string missing = path + ".missing";
        const TProcessResult result = Run(WithFile(mode, missing));
        EXPECT_EQ(result.Err.rfind("x19list: " + shownPath + ".missing: no such file", 0), 0u) << result.Err;
    }
}

// The diff driver that the README and the man page set up: git diff and git log -p of an .x19
// file show the changed texts decoded.
TEST_F(X19listInputTest, GitShowsTheDecodedListings) {
    if (RunProcess("/bin/sh", {"-c", "git --version"}, Dir).Status != 0)
        GTEST_SKIP() << "git is not installed";
    const TProcessResult git = Shell(
        "export HOME=\"$PWD\" GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_NAME=a GIT_AUTHOR_EMAIL=a@b "
        "GIT_COMMITTER_NAME=a GIT_COMMITTER_EMAIL=a@b; set -e; git init -q repo; cd repo; "
        "echo '*.x19 diff=x19' >.gitattributes; git config diff.x19.textconv \"\\\"$X\\\" --textconv\"; "
        "cp '" EXAMPLE_FILE "' fw.x19; git add .; git commit -qm first; "
        "cp '" EXAMPLE_FILE_2 "' fw.x19; git commit -qam second; "
        "git diff HEAD~1 HEAD; echo '=== log'; git log -p -1 --format=%s fw.x19");
    ASSERT_EQ(git.Status, 0) << git.Err;
    const std::size_t log = git.Out.find("=== log\nsecond\n");
    ASSERT_NE(log, std::string::npos) << git.Out;
    for (const std::string& part : {git.Out.substr(0, log), git.Out.substr(log)}) {
        EXPECT_NE(part.find("\n-040018: W\u00E4rmepumpe\u00ACgest\u00F6rt\n"), std::string::npos) << part;
        EXPECT_NE(part.find("\n+040018: St\u00F6rung\u00ACW\u00E4rmepumpe\u00AC1\n"), std::string::npos);
        EXPECT_EQ(part.find("Binary files"), std::string::npos);
    }
}

} // namespace
