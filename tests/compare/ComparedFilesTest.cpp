#include "ComparedFiles.h"
#include "CompilerOutput.h"
#include "ErrorReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A file whose fourth line (header, segment record, a good record, then this) has a bad checksum.
std::string BadRecordFile() {
    return "<UserSoftware>\r\n" + CompilerOutput::Records({{0x50000, {1}}}) + ":0100010041BD\r\n" +
           CompilerOutput::EndRecord();
}

// What the step does in order: each load, and each report with the side being built.
class ComparedFilesTest : public ::testing::Test {
protected:
    bool LoadAndBuild(const std::string& oldText, const std::string& newText, bool oldLoads = true) {
        const std::string texts[2] = {oldText, newText};
        return Files.LoadAndBuild([&](TComparison::TSide side, TMemoryStream& stream) {
            Events.push_back("load " + std::to_string(side));
            if (side == TComparison::Old && !oldLoads)
                return false;
            stream.Assign(texts[side]);
            return true;
        });
    }

    TComparedFiles Files{TCompareOptions{}};
    std::vector<std::string> Events;
    TErrorReport::TScope Scope{[this](const TErrorReport::TShown& shown) {
        Events.push_back("report " + std::to_string(Files.Comparison().Building()) + " " + shown.Caption);
    }};
};

TEST_F(ComparedFilesTest, BothFilesAreLoadedBeforeEitherImageIsBuilt) {
    EXPECT_FALSE(LoadAndBuild(BadRecordFile(), BadRecordFile()));
    EXPECT_EQ(Events, (std::vector<std::string>{"load 0", "load 1",
                                                "report 0 THexFileData::AuswertungIntelHex()-Error",
                                                "report 1 THexFileData::AuswertungIntelHex()-Error"}));
    // A bad record leaves what came before it: the areas can still be compared.
    EXPECT_TRUE(Files.Comparable());
    EXPECT_EQ(Files.RecordLine(TComparison::Old), 4u);
    EXPECT_EQ(Files.Comparison().Image(TComparison::New).GetByte(0x50000), 1);
}

TEST_F(ComparedFilesTest, GoodFilesAreComparable) {
    EXPECT_TRUE(LoadAndBuild(CompilerOutput::File({{0x50000, {1}}}), CompilerOutput::File({{0x50000, {2}}})));
    EXPECT_EQ(Events, (std::vector<std::string>{"load 0", "load 1"}));
    EXPECT_TRUE(Files.Comparable());
    EXPECT_TRUE(Files.Comparison().CompareRow(18).Differs); // Bitmaps1 at 0x50000
}

// The file that loaded is built all the same, so that its reports are shown.
TEST_F(ComparedFilesTest, AFileNotLoadedLeavesTheOtherBuiltButNothingComparable) {
    EXPECT_FALSE(LoadAndBuild("", BadRecordFile(), /*oldLoads*/ false));
    EXPECT_EQ(Events, (std::vector<std::string>{"load 0", "load 1",
                                                "report 1 THexFileData::AuswertungIntelHex()-Error"}));
    EXPECT_FALSE(Files.Comparable());
}

TEST_F(ComparedFilesTest, AMissingSectionLeavesNothingComparable) {
    EXPECT_FALSE(LoadAndBuild(CompilerOutput::File({}), "<Header>\r\n"));
    ASSERT_EQ(Events.size(), 3u);
    EXPECT_EQ(Events[2], "report 1 THexFileData::Read()-Error");
    EXPECT_FALSE(Files.Comparable());
}

} // namespace
