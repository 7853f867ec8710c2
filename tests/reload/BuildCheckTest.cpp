#include "BuildCheck.h"
#include "CompilerOutput.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// A file in the middle of being written, or broken, does not build; the reason of a report is kept for the
// window's line. A text cut at a line end builds without a report, but its section has no end.
TEST(BuildCheck, OnlyAWholeGoodFileBuilds) {
    const TTempFolder folder;
    const std::string good = CompilerOutput::File({{0x20000, CompilerOutput::Bytes(64, 0x12)}});
    std::string badSum = good;
    const std::size_t record = badSum.find("<UserSoftware>\r\n:") + 16;
    badSum[badSum.find("\r\n", record) - 1] ^= 1; // the section's first record's checksum
    const auto badLine =
        std::size_t(std::count(good.begin(), good.begin() + std::ptrdiff_t(record), '\n')) + 1;
    struct TCase {
        const char* Name;
        std::string Text;
        TBuildCheck::TResult Result;
        std::size_t Line; // where a failed build stopped
        TErrorReport::TFault Fault = TErrorReport::TFault::Other;
    };
    using TFault = TErrorReport::TFault;
    const std::string next =
        "<UserSoftware>\r\n" + CompilerOutput::Records({{0x20000, CompilerOutput::Bytes(64, 0x12)}});
    const std::string s1 = "<UserSoftware>\r\nS113000012121212121212121212121212121212CC\r\n";
    const TCase cases[] = {
        {"whole", good, TBuildCheck::Builds, 0},
        {"ended by the next section", next + "<SystemSoftware>\r\n", TBuildCheck::Builds, 0},
        {"S1 ended by S9", s1 + "S9030000FC\r\n", TBuildCheck::Builds, 0},
        {"cut at a line end", good.substr(0, good.find("\r\n", record) + 2), TBuildCheck::Unended, 0},
        {"cut before its end record", next, TBuildCheck::Unended, 0},
        {"S1 without S9", s1, TBuildCheck::Unended, 0},
        {"cut inside a record", good.substr(0, record + 20), TBuildCheck::Fails, badLine + 1, TFault::Short},
        {"empty", "", TBuildCheck::Fails, 0, TFault::NoSection},
        {"bad checksum", badSum, TBuildCheck::Fails, badLine, TFault::Checksum},
        {"no user software", "<Header>\r\n" + CompilerOutput::EndRecord(), TBuildCheck::Fails, 0,
         TFault::NoSection},
    };
    for (const TCase& c : cases) {
        TBuildCheck::TWhy why{{"old", "old", true, 0, 0, TFault::Long, "old", 1}, 99};
        EXPECT_EQ(TBuildCheck::Check(folder.Write("f.x19", c.Text), why), c.Result) << c.Name;
        EXPECT_EQ(why.Line, c.Line) << c.Name;
        EXPECT_EQ(why.Report.Fault, c.Fault) << c.Name;
        EXPECT_EQ(why.Report.Text.empty(), c.Result != TBuildCheck::Fails)
            << c.Name << ": " << why.Report.Text;
    }
    TBuildCheck::TWhy why;
    EXPECT_EQ(TBuildCheck::Check(folder.File("missing.x19").string(), why), TBuildCheck::Unreadable);
}

} // namespace
