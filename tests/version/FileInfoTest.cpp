/*
 * Checks that version items are read when a TFileInfo is made, for the test program itself and for
 * fixture files. Items collects indexes 1 to 10 into one array, so a test compares a whole result
 * at once. With _WIN32 the fixtures' own resources are expected; elsewhere the same file yields
 * empty items but keeps its name. Calling ReadVersionInfo again tests its result separately from
 * the items.
 */
#include "FileInfo.h"
#include "FileSystemPath.h"
#include "OwnVersion.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

const std::string Fixtures = VERSION_FIXTURES;

using TItems = std::array<std::string, 10>;

TItems Items(const TFileInfo& info) {
    TItems items;
    // Indexes start at 1, so i = 0 asks for item 1 and i = 9 for item 10.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = info.GetItem(static_cast<signed char>(i + 1));
    return items;
}

TEST(FileInfo, OwnExecutableCarriesTheProjectVersion) {
    const TFileInfo info("0");
    EXPECT_EQ(info.GetItem(3), DISASSEMBLER_VERSION);
    // Compares the files themselves, since the two paths may be spelled differently.
    EXPECT_TRUE(std::filesystem::equivalent(info.GetFileName(), TEST_EXECUTABLE)) << info.GetFileName();
    TItems expected;
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = TOwnVersion::Items[i];
    EXPECT_EQ(Items(info), expected);
    EXPECT_EQ(info.GetItem(1), DISASSEMBLER_PUBLISHER);
}

TEST(FileInfo, IndexesOutsideTheKeyTableAreEmpty) {
    const TFileInfo info("0");
    // Without a filled item 3 the loop below would pass on an object that read nothing.
    ASSERT_NE(info.GetItem(3), "");
    for (int index : {0, 11, 12, 127, -1, -3, -128})
        EXPECT_EQ(info.GetItem(static_cast<signed char>(index)), "") << index;
}

// Another file's version resource, as the system reads it: Windows alone keeps them.
#ifdef _WIN32
TEST(FileInfo, OneTranslation) {
    TFileInfo info(Fixtures + "/one.exe");
    // The expected bytes are Windows-1252: \xE4 is one byte here, where UTF-8 would need two.
    EXPECT_EQ(Items(info), (TItems{"Ger\xE4tebau \x80 GmbH", "Probe mit Versionsblock", "1.2.3.4", "one",
                                   "\xA9 Probe", "one.exe", "Probe", "1.2", "", "keine"}));
    EXPECT_EQ(info.GetFileName(), Fixtures + "/one.exe");
    EXPECT_TRUE(info.ReadVersionInfo());
}

TEST(FileInfo, FileNamedBeyondAscii) {
    const TTempFolder folder;
    // The name is given in UTF-8; its last letter, \xCE\xA9, does not exist in Windows-1252, so a
    // conversion through that code page would lose it.
    const std::filesystem::path copy = folder.Path() / TFileSystemPath::From("Ger\xC3\xA4t \xCE\xA9.exe");
    std::filesystem::copy_file(Fixtures + "/one.exe", copy,
                               std::filesystem::copy_options::overwrite_existing);
    const TFileInfo info(TFileSystemPath::Text(copy));
    // With the copy gone, item 3 can only come from what the constructor stored.
    std::filesystem::remove(copy);
    EXPECT_EQ(info.GetItem(3), "1.2.3.4");
}

TEST(FileInfo, OnlyTheFirstTranslationCounts) {
    TFileInfo info(Fixtures + "/two.exe");
    EXPECT_EQ(Items(info), TItems{});
    // True with ten empty items: success means that the information was found, not that any key
    // had a text.
    EXPECT_TRUE(info.ReadVersionInfo());
}

TEST(FileInfo, BlockIsCutAt2048Bytes) {
    const TFileInfo info(Fixtures + "/long.exe");
    EXPECT_EQ(Items(info), (TItems{"Lang", "", "3.0.0.0", "", "", "", "", "", "", ""}));
}
#else
TEST(FileInfo, AnotherFileHasNoItemsWhereTheSystemKeepsNoVersionResources) {
    TFileInfo info(Fixtures + "/one.exe");
    EXPECT_EQ(Items(info), TItems{});
    EXPECT_EQ(info.GetFileName(), Fixtures + "/one.exe");
    EXPECT_FALSE(info.ReadVersionInfo());
}
#endif

struct TEmptyCase {
    std::string Name;
    bool Stored;
};

class FileInfoEmptyTest : public testing::TestWithParam<TEmptyCase> {};

TEST_P(FileInfoEmptyTest, AllItemsEmpty) {
    TFileInfo info(GetParam().Name);
    EXPECT_EQ(Items(info), TItems{});
    // A missing file, an empty name and a folder leave the name empty; an existing file without
    // version information keeps it.
    EXPECT_EQ(info.GetFileName(), GetParam().Stored ? GetParam().Name : "");
    EXPECT_FALSE(info.ReadVersionInfo());
}

INSTANTIATE_TEST_SUITE_P(Files, FileInfoEmptyTest,
                         testing::Values(TEmptyCase{Fixtures + "/fehlt.exe", false}, TEmptyCase{"", false},
                                         TEmptyCase{Fixtures, false},
                                         TEmptyCase{Fixtures + "/none.exe", true},
                                         TEmptyCase{Fixtures + "/one.rc", true},
                                         TEmptyCase{Fixtures + "/make-fixtures.sh", true}));

} // namespace
