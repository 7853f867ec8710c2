/*
 * Checks that TMemo either hands each appended line with its record to a handler and keeps
 * nothing, or, with no handler set, keeps lines and records in step until Clear empties both.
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
    std::vector<TLineInfo> records;
    memo.SetLineHandler([&](std::string_view line, const TLineInfo& info) {
        seen.emplace_back(line);
        records.push_back(info);
    });
    TAusgabe ausgabe(&memo);
    THexFileData data(0, 0x7FFFF, 0);
    // Addresses 0 to 7 fill one row of eight bytes, recorded as start 0 and length 8. Nothing was
    // put into the data, so they read as FF.
    ausgabe.Dump("T", data, 0, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"T", "000000: FF FF FF FF FF FF FF FF", ""}));
    EXPECT_EQ(records, (std::vector<TLineInfo>{TLineInfo::Of(TLineInfo::TKind::Title),
                                               TLineInfo::Of(TLineInfo::TKind::Dump, 0, 8),
                                               TLineInfo::Of(TLineInfo::TKind::Blank)}));
    EXPECT_EQ(memo.Count(), 0u);
    EXPECT_TRUE(memo.Infos().empty());
}

TEST(MemoTest, KeptModeAfterHandlerIsRemoved) {
    TMemo memo;
    memo.SetLineHandler([](std::string_view, const TLineInfo&) {});
    memo.Append("a", {});
    memo.SetLineHandler(nullptr);
    memo.Append("b", TLineInfo::Of(TLineInfo::TKind::Text, 1, 2));
    memo.Append("c", TLineInfo::Of(TLineInfo::TKind::Title));
    // The line a went to the handler, so it must not turn up among the lines kept after the
    // handler was removed.
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(memo.Infos(), (std::vector<TLineInfo>{TLineInfo::Of(TLineInfo::TKind::Text, 1, 2),
                                                    TLineInfo::Of(TLineInfo::TKind::Title)}));
    memo.Clear();
    EXPECT_EQ(memo.Count(), 0u);
    EXPECT_TRUE(memo.Infos().empty());
}

} // namespace
