/*
 * Runs x19list with -o against many kinds of target and checks its exit status, its message, what
 * became of the target and what else lies in the folder. The base fixture prepares the input, an
 * expected export taken from standard output, and the subfolder in which x19list starts. On POSIX
 * systems one parameterized test runs pairs of shell scripts, the first to write and the second to
 * inspect, and another ends x19list by a signal in mid-write. On Windows the target names are
 * derived from the input's path instead. The expected bytes come from x19list itself, so the
 * comparison is between ways of output, not against a fixed export.
 */
#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#endif

// X19LIST and EXAMPLE_FILE come from the build; SIGNAL_AT_SYNC (POSIX) is a library preloaded into
// x19list that raises a signal while the export is written.
//
// What -o does with each kind of target. Each case is a bash script run in a folder that holds
// the input in.x19 and want, the export of area 1 as x19list writes it to standard output; $X is
// x19list. A check script then says whether the target is still what it was and got the bytes.

namespace {

namespace fs = std::filesystem;

class X19listOutputTest : public ::testing::Test {
protected:
    // Works on a copy of the example, because several cases aim -o at the input itself. The folder
    // run must exist before X19list is called, which starts the program there. An empty export is
    // refused here, since an empty target would then compare equal to want.
    void SetUp() override {
        Input = Folder.Write("in.x19", TTempFolder::Read(EXAMPLE_FILE));
        fs::create_directory(Folder.Path() / "run");
        const TProcessResult want = X19list({"--export=ihex", Input, "1"});
        ASSERT_EQ(want.Status, 0) << want.Err;
        ASSERT_FALSE(want.Out.empty());
        Folder.Write("want", want.Out);
    }

    TProcessResult X19list(const std::vector<std::string>& args) {
        return RunProcess(X19LIST, args, Folder.Path() / "run");
    }

    TTempFolder Folder;
    std::string Input;
};

#ifndef _WIN32

// One row of the table. Script and Check run in separate shells, so they share state through files
// in run and not through shell variables. Status is the exit status of the whole script, so a
// script with a pipe or a background job has to hand on x19list's own.
struct TTargetCase {
    const char* Name;
    std::string Script;
    int Status;
    std::string Err;
    std::string Check;
    bool NeedsRoot = false; // mknod and chown
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; failures then show the case's name instead of a dump of its bytes.
void PrintTo(const TTargetCase& c, std::ostream* out) {
    *out << c.Name;
}

class OutputTargetTest : public X19listOutputTest, public ::testing::WithParamInterface<TTargetCase> {
protected:
    // A terminal for the cases that need one: the other end of a pseudo-terminal, as $TTY.
    void SetUp() override {
        X19listOutputTest::SetUp();
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process. The other end can be opened by name once grantpt and unlockpt have succeeded,
        // and the scripts inherit that name through the environment.
        Terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(Terminal, 0);
        ASSERT_EQ(::grantpt(Terminal), 0);
        ASSERT_EQ(::unlockpt(Terminal), 0);
        ::setenv("TTY", ::ptsname(Terminal), 1);
    }
    // This end stays open while the scripts run, because closing it hangs up the terminal behind
    // $TTY.
    void TearDown() override { ::close(Terminal); }

    // The word bash after the command fills $0, so the folder becomes $1 and the program $2. The
    // scripts need bash itself: PIPESTATUS and >(...) are not in plain sh.
    TProcessResult Bash(const std::string& script) {
        return RunProcess(
            "/bin/bash",
            {"-c", "cd \"$1/run\" && X=\"$2\" && " + script, "bash", Folder.Path().string(), X19LIST},
            Folder.Path());
    }

    // GoogleTest calls TearDown even after a fatal failure in SetUp; with -1 close then just
    // returns an error.
    int Terminal = -1;
};

TEST_P(OutputTargetTest, IsWrittenAsItIsOrReplacedWhole) {
    const TTargetCase& c = GetParam();
    if (c.NeedsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "making a device node or giving a file away needs root";
    // The copy keep is the yardstick for the input afterwards, and want is copied so that the
    // scripts can use plain relative names.
    fs::copy_file(Input, Folder.Path() / "run" / "in.x19");
    fs::copy_file(Input, Folder.Path() / "run" / "keep");
    fs::copy_file(Folder.Path() / "want", Folder.Path() / "run" / "want");
    const TProcessResult run = Bash(c.Script);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_EQ(run.Err, c.Err);
    // Runs even when the expectations above failed, so a wrong status is reported together with
    // the state of the target.
    const TProcessResult check = Bash(c.Check);
    EXPECT_EQ(check.Status, 0) << c.Check << "\n" << check.Out << check.Err;
    // Matters most for the rows whose target is the input under its own name, a link or an
    // appended descriptor: there a refusal must leave every byte alone.
    EXPECT_EQ(Bash("cmp in.x19 keep").Status, 0) << "the input is as it was";
    // ls -a also lists names that begin with a dot; grep keeps those ending in .tmp, and test -z
    // succeeds when there are none.
    EXPECT_EQ(Bash("test -z \"$(ls -a | grep '\\.tmp$')\"").Status, 0) << "no temporary file is left";
}

// Ends in a space so that a row can append its options directly; $X is set by Bash before the
// script starts.
const std::string Export = "$X --export=ihex ";
const std::string Full = "x19list: full: cannot be written (No space left on device); nothing exported\n";
const std::string BinaryToTerminal =
    "x19list: binary output is not written to a terminal; use -o FILE or a redirection\n";
// Names on common Linux file systems may have 255 bytes. With 250 used, a temporary name made by
// adding more than five characters to the target's would not fit.
const std::string LongName(250, 'n');

// The checks tell replacing from writing in place: after HardLinkIsDetached the other link still
// holds old, while a symbolic link, a FIFO or a device must still be what it was. Scripts with a
// background reader save $? before wait, which would overwrite it, and the pipe case exits with
// PIPESTATUS[0], as the pipeline's own status would be cat's. The timeout of 10 seconds ends the
// FIFO's reader if no writer comes. The last argument makes Name the test's suffix, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputTargetTest,
    ::testing::Values(
        TTargetCase{"RegularFile", "echo old > t && " + Export + "-o t in.x19 1", 0, "", "cmp t want"},
        TTargetCase{"MissingName", Export + "-o t in.x19 1", 0, "", "cmp t want"},
        TTargetCase{"SymbolicLink", "echo old > real && ln -s real t && " + Export + "-o t in.x19 1", 0, "",
                    "test -L t && cmp real want"},
        TTargetCase{"HardLinkIsDetached", "echo old > t && ln t other && " + Export + "-o t in.x19 1", 0, "",
                    "cmp t want && echo old | cmp - other"},
        TTargetCase{"Fifo",
                    "mkfifo t && { timeout 10 cat t > got & } && " + Export +
                        "-o t in.x19 1; s=$?; wait; exit $s",
                    0, "", "test -p t && cmp got want"},
        TTargetCase{"NullDevice", "mknod t c 1 3 && " + Export + "-o t in.x19 1", 0, "", "test -c t", true},
        TTargetCase{"ZeroDevice", "mknod t c 1 5 && " + Export + "-o t in.x19 1", 0, "", "test -c t", true},
        TTargetCase{"FullDevice", "mknod full c 1 7 && " + Export + "-o full in.x19 1", 2, Full,
                    "test -c full", true},
        TTargetCase{"StdoutToPipe", Export + "-o /dev/stdout in.x19 1 | cat > got; exit ${PIPESTATUS[0]}", 0,
                    "", "cmp got want"},
        TTargetCase{"StdoutAppendedToLog", "echo log > log && " + Export + "-o /dev/stdout in.x19 1 >> log",
                    0, "", "{ echo log; cat want; } | cmp - log"},
        TTargetCase{"StdoutToNullDevice", "mknod null c 1 3 && " + Export + "-o /dev/stdout in.x19 1 > null",
                    0, "", "test -c null", true},
        TTargetCase{"StdoutToFullDevice", "mknod full c 1 7 && " + Export + "-o /dev/stdout in.x19 1 > full",
                    2,
                    "x19list: /dev/stdout: cannot be written (No space left on device); nothing exported\n",
                    "test -c full", true},
        TTargetCase{"DescriptorAppended", "echo log > log && " + Export + "-o /dev/fd/3 in.x19 1 3>> log", 0,
                    "", "{ echo log; cat want; } | cmp - log"},
        TTargetCase{"ProcessSubstitution", Export + "-o >(cat > got) in.x19 1; s=$?; wait $!; exit $s", 0, "",
                    "cmp got want"},
        TTargetCase{"Dash", Export + "-o - in.x19 1 > got", 0, "", "cmp got want && test ! -e ./-"},
        TTargetCase{"TheInput", Export + "-o in.x19 in.x19 1", 2,
                    "x19list: in.x19 is the input file; nothing exported\n", "true"},
        TTargetCase{"SymbolicLinkToInput", "ln -s in.x19 t && " + Export + "-o t in.x19 1", 2,
                    "x19list: t is the input file; nothing exported\n", "test -L t"},
        TTargetCase{"HardLinkToInput", "ln in.x19 t && " + Export + "-o t in.x19 1", 2,
                    "x19list: t is the input file; nothing exported\n", "cmp t keep"},
        TTargetCase{"InputFromStandardInput", Export + "-o in.x19 - 1 < in.x19", 2,
                    "x19list: in.x19 is the input file; nothing exported\n", "true"},
        TTargetCase{"StdoutAppendedToInput", Export + "-o /dev/stdout in.x19 1 >> in.x19", 2,
                    "x19list: /dev/stdout is the input file; nothing exported\n", "true"},
        TTargetCase{"NameAtTheLengthLimit", Export + "-o " + LongName + " in.x19 1", 0, "",
                    "cmp " + LongName + " want"},
        TTargetCase{"OwnerAndGroupKept",
                    "echo old > t && chown 4321:4322 t && chmod 640 t && " + Export + "-o t in.x19 1", 0, "",
                    "cmp t want && test \"$(stat -c %u:%g:%a t)\" = 4321:4322:640", true},
        TTargetCase{"BinaryToTerminalByName", "$X --export=bin -o \"$TTY\" in.x19 1", 2, BinaryToTerminal,
                    "test -c \"$TTY\""},
        TTargetCase{"BinaryToTerminalThroughStdout", "$X --export=bin -o /dev/stdout in.x19 1 > \"$TTY\"", 2,
                    BinaryToTerminal, "test -c \"$TTY\""}),
    [](const auto& info) { return std::string(info.param.Name); });

// A signal that ends x19list while it writes a regular file leaves the old file and no other:
// the preloaded library raises it at the write's flush to disk, with files without a name and,
// as a file system without them, with a named temporary file.
struct TSignalCase {
    const char* Name;
    int Signal;
    // False sets X19_TEST_NO_UNNAMED to 1 for the preloaded library, which selects the run with a
    // named temporary file.
    bool Unnamed;
};

void PrintTo(const TSignalCase& c, std::ostream* out) {
    *out << c.Name;
}

class OutputSignalTest : public X19listOutputTest, public ::testing::WithParamInterface<TSignalCase> {};

TEST_P(OutputSignalTest, LeavesTheOldFileAndNoOther) {
    const std::string out = Folder.Write("out.hex", "old contents\n");
    // The first four arguments are taken off by shift, leaving x19list's own in "$@". The
    // assignments stand before the command, so the library is loaded into x19list and not into
    // this shell. The closing exit keeps the shell alive as the parent; a shell may otherwise
    // replace itself with its last command, and no 128 + signal status would be formed.
    const std::string script =
        "s=$1 n=$2 p=$3 x=$4; shift 4; "
        "X19_TEST_SIGNAL=$s X19_TEST_NO_UNNAMED=$n LD_PRELOAD=$p \"$x\" \"$@\"; exit $?";
    const TProcessResult r =
        RunProcess("/bin/sh",
                   {"-c", script, "sh", std::to_string(GetParam().Signal), GetParam().Unnamed ? "" : "1",
                    SIGNAL_AT_SYNC, X19LIST, "--export=ihex", "-o", out, Input, "all"},
                   Folder.Path() / "run");
    // A shell reports a child ended by signal N as 128 + N: 143 for SIGTERM (15), 130 for SIGINT
    // (2), 129 for SIGHUP (1).
    EXPECT_EQ(r.Status, 128 + GetParam().Signal) << "ended by the signal\n" << r.Err;
    EXPECT_EQ(TTempFolder::Read(out), "old contents\n");
    // The whole folder is compared, so a temporary file left beside out.hex shows up as a fifth
    // name whatever it is called. Sorting is needed because directory_iterator gives no fixed
    // order.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"in.x19", "out.hex", "run", "want"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputSignalTest,
                         ::testing::Values(TSignalCase{"TermWithUnnamedFile", SIGTERM, true},
                                           TSignalCase{"IntWithUnnamedFile", SIGINT, true},
                                           TSignalCase{"TermWithNamedFile", SIGTERM, false},
                                           TSignalCase{"IntWithNamedFile", SIGINT, false},
                                           TSignalCase{"HangUpWithNamedFile", SIGHUP, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

#else

// The devices and the other names of the input that Windows has: each run of x19list is given
// -o NAME, made from the input's path.
struct TWindowsCase {
    const char* Name;
    // A function rather than a string, because the temporary folder's path is not known when the
    // table is built. Named functions and lambdas without captures both convert to this pointer.
    std::string (*Target)(const std::string& input);
    int Status;
    bool NamesInput; // the message names the target as the input
};

void PrintTo(const TWindowsCase& c, std::ostream* out) {
    *out << c.Name;
}

class WindowsTargetTest : public X19listOutputTest, public ::testing::WithParamInterface<TWindowsCase> {};

// One body serves both outcomes: a device accepts the export silently, and another spelling of the
// input is refused by the name as given. In both, the input's bytes and the folder's list of names
// must not change, so a device name taken for an ordinary file beside the input would be noticed.
TEST_P(WindowsTargetTest, IsWrittenAsItIsOrRefused) {
    const TWindowsCase& c = GetParam();
    const std::string before = TTempFolder::Read(Input);
    const std::string target = c.Target(Input);
    const TProcessResult r = X19list({"--export=ihex", "-o", target, Input, "1"});
    EXPECT_EQ(r.Status, c.Status) << r.Err;
    EXPECT_EQ(r.Err, c.NamesInput ? "x19list: " + target + " is the input file; nothing exported\n" : "");
    EXPECT_EQ(TTempFolder::Read(Input), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"in.x19", "run", "want"})) << "no file made";
}

// Windows normally ignores case in file names, so the result still names the input. The lambda
// takes unsigned char because toupper is undefined for negative values other than EOF.
std::string Upper(const std::string& input) {
    std::string text = input;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string ForwardSlashes(const std::string& input) {
    std::string text = input;
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// A name in the input's folder: a device name such as NUL names the device there too.
std::string Beside(const std::string& input, const std::string& name) {
    // C:\d\in.x19 and nul give C:\d\nul. Without a separator npos + 1 wraps to 0 and the name
    // stands alone.
    return input.substr(0, input.find_last_of("\\/") + 1) + name;
}

// C:\d\in.x19 becomes C:\d\.\in.x19, the same file under a different string. The input must
// contain a separator, which a path inside the temporary folder does.
std::string ThroughDotFolder(const std::string& input) {
    const std::size_t slash = input.find_last_of("\\/");
    return input.substr(0, slash) + "\\.\\" + input.substr(slash + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsTargetTest,
    ::testing::Values(TWindowsCase{"NulDevice", [](const std::string&) { return std::string("NUL"); }, 0,
                                   false},
                      TWindowsCase{"NulInTheFolder",
                                   [](const std::string& input) { return Beside(input, "nul"); }, 0, false},
                      TWindowsCase{"InputInCapitals", Upper, 2, true},
                      TWindowsCase{"InputWithForwardSlashes", ForwardSlashes, 2, true},
                      TWindowsCase{"InputThroughDotFolder", ThroughDotFolder, 2, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Compared with want, which SetUp obtained without -o, so - and the default must give the same
// bytes.
TEST_F(X19listOutputTest, DashIsStandardOutput) {
    const TProcessResult r = X19list({"--export=ihex", "-o", "-", Input, "1"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, TTempFolder::Read(Folder.Path() / "want"));
}

#endif

} // namespace
