/*
 * Checks that a memo with a line handler passes lines on and stores none, and that it stores again
 * once the handler is removed.
 */
#include "Memo.h"
#include "Ausgabe.h"
#include "HexFileData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(MemoTest, StreamingModeHandsEachLineOnAndKeepsNone) {
    TMemo memo;
    std::vector<std::string> seen;
    memo.SetLineHandler([&](std::string_view line) { seen.emplace_back(line); });
    TAusgabe ausgabe(&memo);
    // Nothing is loaded, so the eight addresses 0 to 7 read as FF.
    THexFileData data(0, 0x7FFFF, 0);
    ausgabe.Dump("T", data, 0, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"T", "000000: FF FF FF FF FF FF FF FF", ""}));
    EXPECT_EQ(memo.Count(), 0u);
}

TEST(MemoTest, KeptModeAfterHandlerIsRemoved) {
    TMemo memo;
    memo.SetLineHandler([](std::string_view) {});
    memo.Add("a");
    memo.SetLineHandler(nullptr);
    memo.Add("b");
    memo.Append("c");
    // "a" went to the handler and is not recovered later.
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"b", "c"}));
    memo.Clear();
    EXPECT_EQ(memo.Count(), 0u);
}

} // namespace
