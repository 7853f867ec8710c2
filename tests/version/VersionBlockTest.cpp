/*
 * Tests the two steps below TFileInfo: TVersionLoader::Load fetches a version block up to a given
 * number of bytes, and TVersionBlock answers path queries on those bytes. The cases cover path
 * matching, binary values, blocks cut by the limit, the block embedded in the test program itself,
 * and files that end early.
 */
#include "VersionBlock.h"
#include "OwnVersion.h"
#include "TempFolder.h"
#include "VersionLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string Fixtures = VERSION_FIXTURES;

TEST(VersionBlock, PathsMatchWithoutRegardToCase) {
    const TVersionBlock block(TVersionLoader::Load(Fixtures + "/one.exe", 2048));
    std::string text;
    EXPECT_TRUE(block.QueryText("\\stringfileinfo\\040704e4\\FILEVERSION", text));
    EXPECT_EQ(text, "1.2.3.4");
    // Repeated and trailing separators do not matter either; four backslashes in the source are
    // two in the path.
    EXPECT_TRUE(block.QueryText("\\\\StringFileInfo\\\\040704E4\\ProductName\\", text));
    EXPECT_EQ(text, "Probe");
    // Three ways to miss: a key that is not there, a path that goes on below a string, and a
    // string table that does not exist.
    EXPECT_FALSE(block.QueryText("\\StringFileInfo\\040704E4\\PrivateBuild", text));
    EXPECT_FALSE(block.QueryText("\\StringFileInfo\\040704E4\\FileVersion\\x", text));
    EXPECT_FALSE(block.QueryText("\\StringFileInfo\\040904B0\\FileVersion", text));
}

TEST(VersionBlock, RootAndTranslationValues) {
    const TVersionBlock block(TVersionLoader::Load(Fixtures + "/two.exe", 2048));
    std::vector<std::uint8_t> value;
    ASSERT_TRUE(block.QueryValue("\\", value));
    // The root value is the fixed version structure, 13 fields of 4 bytes. Its signature
    // 0xFEEF04BD is stored with the low byte first.
    ASSERT_EQ(value.size(), 52u);
    EXPECT_EQ(std::vector<std::uint8_t>(value.begin(), value.begin() + 4),
              (std::vector<std::uint8_t>{0xBD, 0x04, 0xEF, 0xFE}));
    ASSERT_TRUE(block.QueryValue("\\VarFileInfo\\Translation", value));
    // Two entries of four bytes, each a language and a code page in little-endian order: 0409 with
    // 04B0, then 0407 with 04E4.
    EXPECT_EQ(value, (std::vector<std::uint8_t>{0x09, 0x04, 0xB0, 0x04, 0x07, 0x04, 0xE4, 0x04}));
    std::string text;
    // The strings belong to the second entry; a query that names their table finds them whatever
    // the order of the entries.
    EXPECT_TRUE(block.QueryText("\\StringFileInfo\\040704E4\\FileVersion", text));
    EXPECT_EQ(text, "2.0.0.0");
}

TEST(VersionBlock, KeysBeyondTheCutAreLost) {
    const std::string path = Fixtures + "/long.exe";
    const TVersionBlock whole(TVersionLoader::Load(path, 65536));
    const TVersionBlock cut(TVersionLoader::Load(path, 2048));
    // Makes sure that the smaller limit really cuts this block, as the comparison below depends on
    // it.
    ASSERT_GT(TVersionLoader::Load(path, 65536).size(), 2048u);
    std::string text;
    EXPECT_TRUE(whole.QueryText("\\StringFileInfo\\040704E4\\LegalTrademarks", text));
    EXPECT_EQ(text, "hinter der Grenze");
    EXPECT_TRUE(whole.QueryText("\\StringFileInfo\\040704E4\\Comments", text));
    // As UTF-16 these 1200 characters take 2400 bytes, so this value alone exceeds the limit of
    // 2048.
    EXPECT_EQ(text.size(), 1200u);
    EXPECT_FALSE(cut.QueryText("\\StringFileInfo\\040704E4\\Comments", text));
    EXPECT_FALSE(cut.QueryText("\\StringFileInfo\\040704E4\\LegalTrademarks", text));
    EXPECT_TRUE(cut.QueryText("\\StringFileInfo\\040704E4\\FileVersion", text));
}

TEST(VersionBlock, OwnExecutableSectionHoldsTheBuiltBlock) {
    const std::vector<std::uint8_t> bytes = TVersionLoader::Load(TEST_EXECUTABLE, 2048);
    // The builder runs at compile time; comparing its bytes with the loaded ones shows that the
    // section holds the block with nothing added before or after.
    constexpr TVersionBlockBuilder built = TOwnVersion::Block();
    // Equal sizes are asserted first because the loop uses one index for both sides.
    ASSERT_EQ(bytes.size(), built.Size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ASSERT_EQ(bytes[i], built[i]) << i;
    std::vector<std::uint8_t> translation;
    EXPECT_TRUE(TVersionBlock(bytes).QueryValue("\\VarFileInfo\\Translation", translation));
    // Language 0407 and code page 04E4, the pair that names string table 040704E4.
    EXPECT_EQ(translation, (std::vector<std::uint8_t>{0x07, 0x04, 0xE4, 0x04}));
}

// Every cut-off copy of a PE fixture either gives nothing or what the whole file gives.
TEST(VersionBlock, TruncatedFilesAreReadSafely) {
    std::ifstream in(Fixtures + "/one.exe", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    const TTempFolder folder;
    const std::string cutPath = folder.File("cut.exe").string();
    std::string full;
    TVersionBlock(TVersionLoader::Load(Fixtures + "/one.exe", 2048))
        .QueryText("\\StringFileInfo\\040704E4\\CompanyName", full);
    // The step is odd, so the cuts fall on even and odd offsets alike: 0, 31, 62 and so on.
    for (std::size_t size = 0; size < whole.size(); size += 31) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before Load opens it.
        std::ofstream(cutPath, std::ios::binary | std::ios::trunc) << whole.substr(0, size);
        std::string text;
        if (TVersionBlock(TVersionLoader::Load(cutPath, 2048))
                .QueryText("\\StringFileInfo\\040704E4\\CompanyName", text)) {
            // Finding nothing is an accepted outcome; a text that is found must be the complete
            // one, not a part of it.
            EXPECT_EQ(text, full) << size;
        }
    }
    std::filesystem::remove(cutPath);
}

} // namespace
