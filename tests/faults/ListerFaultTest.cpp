// x19list on each hostile file of the fault table and on paths that name no
// regular file: its exit status, its first report and its peak memory.

#include "ChildProcess.h"
#include "FaultCases.h"
#include "TempFolder.h"
#include "TestSystem.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TListerRun {
    int ExitStatus;
    long PeakKiB;
    std::string FirstErrorLine;
};

// path "-" reads standard input from inFile (see TChildProcess::RunMeasured).
TListerRun ListFile(const TTempFolder& folder, const std::string& path,
                    const std::vector<std::string>& options, const std::string& areas,
                    const std::string& inFile = TChildProcess::NullDevice) {
    std::vector<std::string> args{X19LIST};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(path);
    args.push_back(areas);
    const std::string err = folder.File("stderr").string();
    const TChildProcess::TResult run =
        TChildProcess::RunMeasured(args, TChildProcess::NullDevice, err, inFile);
    const std::string text = TTempFolder::Read(err);
    return {run.ExitStatus, run.PeakKiB, text.substr(0, text.find('\n'))};
}

void Note(const std::string& name, const TListerRun& run) {
    std::printf("x19list %-36s exit %d  peak %6ld KiB  %s\n", name.c_str(), run.ExitStatus, run.PeakKiB,
                run.FirstErrorLine.c_str());
    ::testing::Test::RecordProperty("PeakKiB", std::to_string(run.PeakKiB));
}

class ListerFault : public ::testing::TestWithParam<TFaultCase> {};

// Each file ends with its first report; x19list needs at most twice the input's size plus 16 MiB,
// from a path or (outside the sanitizers, which measure no peaks) through a pipe.
TEST_P(ListerFault, EndsWithTheFirstReportWithinTwiceTheInput) {
    const TFaultCase& fault = GetParam();
    TTempFolder folder;
    const std::string input = fault.Make();
    const std::string path = folder.Write("input.x19", input);
    std::vector<std::pair<std::string, TListerRun>> runs{
        {"path", ListFile(folder, path, {"--dump"}, fault.Areas)}};
#ifndef SANITIZED_BUILD
    runs.emplace_back("pipe", ListFile(folder, "-", {"--dump"}, fault.Areas, "|" + path));
#endif
    for (const auto& [name, run] : runs) {
        Note(fault.Name + " (" + name + ")", run);
        EXPECT_EQ(run.ExitStatus, fault.ExitStatus) << name;
        EXPECT_EQ(run.FirstErrorLine, fault.Caption) << name;
    }
    // Not on Windows: under wine the loader's own 30 MiB count in, and ended processes often keep
    // no counters.
#if !defined(SANITIZED_BUILD) && !defined(_WIN32)
    const long limitKiB = static_cast<long>(2 * input.size() / 1024) + 16 * 1024;
    for (const auto& [name, run] : runs) {
        if (run.PeakKiB < 0)
            GTEST_SKIP() << "peak memory not measured: /usr/bin/time (Debian package time) is missing";
        EXPECT_LE(run.PeakKiB, limitKiB) << name;
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(Table, ListerFault, ::testing::ValuesIn(FaultCases()),
                         [](const ::testing::TestParamInfo<TFaultCase>& info) { return info.param.Name; });

TEST(ListerMemory, WholeWindowWithDumpStaysUnder32MiB) {
    TTempFolder folder;
    const TFaultCase& whole = FaultCases().back();
    ASSERT_EQ(whole.Name, "whole_window_in_16_byte_records");
    const TListerRun run = ListFile(folder, folder.Write("window.x19", whole.Make()), {"--dump"}, "all");
    Note("--dump whole window, all areas", run);
    ASSERT_EQ(run.ExitStatus, 0);
#ifdef SANITIZED_BUILD
    GTEST_SKIP() << "peak memory is not measured under the sanitizers (" << run.PeakKiB << " KiB)";
#else
    constexpr long PeakLimitKiB = 32 * 1024;
#ifdef _WIN32
    // Under wine the loader's own 30 MiB count in: the limit is on what the listing adds
    // to a run that lists nothing.
    const std::string err = folder.File("idle-stderr").string();
    const long idleKiB =
        TChildProcess::RunMeasured({X19LIST, "--version"}, TChildProcess::NullDevice, err).PeakKiB;
    if (run.PeakKiB < 0 || idleKiB < 0)
        GTEST_SKIP() << "peak memory not measured: the system kept no counters of the ended process (wine)";
    EXPECT_LT(run.PeakKiB - idleKiB, PeakLimitKiB)
        << run.PeakKiB << " KiB, a run that lists nothing " << idleKiB << " KiB";
#else
    if (run.PeakKiB < 0)
        GTEST_SKIP() << "peak memory not measured: /usr/bin/time (Debian package time) is missing";
    EXPECT_LT(run.PeakKiB, PeakLimitKiB);
#endif
#endif
}

// Paths that name no file to read are named with their problem; a FIFO without a writer reads
// as an empty pipe.
struct TPathCase {
    std::string Name;
    std::string (*Make)(const TTempFolder& folder);
    std::string Problem;
};

std::string Folder(const TTempFolder& folder) {
    return folder.Path().string();
}

std::string Fifo(const TTempFolder& folder) {
    const std::string path = folder.File("fifo.x19").string();
    return TestSystem::MakeFifo(path) ? path : "";
}

std::string ADevice(const TTempFolder&) {
    return TestSystem::Device;
}

std::string Missing(const TTempFolder& folder) {
    return folder.File("missing.x19").string();
}

class ListerPath : public ::testing::TestWithParam<TPathCase> {};

TEST_P(ListerPath, IsNamedWithItsProblem) {
    if (GetParam().Name == "fifo" && !TestSystem::HasFifos)
        GTEST_SKIP() << TestSystem::NoFifos;
#ifdef _WIN32
    // Wine answers for the device NUL as for a file that does not exist: tools/compare-windows holds
    // x19list.exe to the Linux x19list on it instead.
    if (GetParam().Name == "device")
        GTEST_SKIP() << "NUL reads as a missing file under wine";
#endif
    TTempFolder folder;
    const std::string path = GetParam().Make(folder);
    ASSERT_FALSE(path.empty());
    const TListerRun run = ListFile(folder, path, {}, "all");
    Note(GetParam().Name, run);
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.FirstErrorLine, "x19list: " + path + ": " + GetParam().Problem + "; nothing listed");
}

INSTANTIATE_TEST_SUITE_P(Table, ListerPath,
                         ::testing::Values(TPathCase{"folder", Folder, "is a folder"},
                                           TPathCase{"fifo", Fifo, "no data (an empty pipe)"},
                                           TPathCase{"device", ADevice, "is not a regular file"},
                                           TPathCase{"missing", Missing, "no such file"}),
                         [](const ::testing::TestParamInfo<TPathCase>& info) { return info.param.Name; });

// Input over 1 GiB is refused before it is read whole: a file by its size, a stream once it
// has given that much.
TEST(ListerLimit, InputOver1GiBIsRefused) {
    TTempFolder folder;
    const std::string big = folder.File("big.x19").string();
    std::filesystem::resize_file(folder.Write("big.x19", ""), (std::uintmax_t{1} << 30) + 1);
    std::vector<std::pair<std::string, std::string>> inputs{{big, TChildProcess::NullDevice}, {"-", big}};
#ifndef _WIN32
    inputs.emplace_back("-", "/dev/zero");
#endif
    for (const auto& [path, in] : inputs) {
        const TListerRun run = ListFile(folder, path, {}, "all", in);
        Note("over 1 GiB: " + path + " < " + in, run);
        EXPECT_EQ(run.ExitStatus, 2) << in;
        EXPECT_EQ(run.FirstErrorLine, "x19list: " + (path == "-" ? std::string("standard input") : big) +
                                          ": larger than 1 GiB (1073741824 bytes), not a compiler output "
                                          "file; nothing listed")
            << in;
#ifndef SANITIZED_BUILD
        EXPECT_LE(run.PeakKiB, (1L << 20) + 32 * 1024) << in;
#endif
    }
}

TEST(ListerPath, UnreadableFileIsNamed) {
#ifdef _WIN32
    GTEST_SKIP() << TestSystem::NoPermissionBits;
#else
    if (TestSystem::RunsAsRoot())
        GTEST_SKIP() << TestSystem::RootIgnoresPermissions;
    TTempFolder folder;
    const std::string path = folder.Write("locked.x19", "<UserSoftware>\r\n:00000001FE\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    const TListerRun run = ListFile(folder, path, {}, "all");
    Note("unreadable", run);
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.FirstErrorLine, "x19list: " + path + ": cannot be read; nothing listed");
#endif
}

} // namespace
