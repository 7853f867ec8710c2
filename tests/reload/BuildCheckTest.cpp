#include "BuildCheck.h"
#include "CompilerOutput.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// A file in the middle of being written, or broken, does not build; the reason is kept for the window's line.
TEST(BuildCheck, OnlyAWholeGoodFileBuilds) {
    const TTempFolder folder;
    const std::string good = CompilerOutput::File({{0x20000, CompilerOutput::Bytes(64, 0x12)}});
    std::string badSum = good;
    const std::size_t record = badSum.find("<UserSoftware>\r\n:") + 16;
    badSum[badSum.find("\r\n", record) - 1] ^= 1; // the first data record's checksum
    struct TCase {
        const char* Name;
        std::string Text;
        bool Builds;
    };
    const TCase cases[] = {
        {"whole", good, true},
        {"cut inside a record", good.substr(0, record + 20), false},
        {"empty", "", false},
        {"bad checksum", badSum, false},
        {"no user software", "<Header>\r\n" + CompilerOutput::EndRecord(), false},
    };
    for (const TCase& c : cases) {
        std::string why = "old";
        EXPECT_EQ(TBuildCheck::Builds(folder.Write("f.x19", c.Text), why), c.Builds) << c.Name;
        EXPECT_EQ(why.empty(), c.Builds) << c.Name << ": " << why;
    }
    std::string why;
    EXPECT_FALSE(TBuildCheck::Builds(folder.File("missing.x19").string(), why));
    EXPECT_FALSE(why.empty());
}

} // namespace
