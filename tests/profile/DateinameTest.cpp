/*
 * Checks how TDateiName splits a path into drive, folder, name and extension, and how it joins
 * those parts again. Two tables of cases feed the parameterised tests, one for the four parts and
 * one for GetDir, GetFileName and ReplaceExt. A last test uses overlong paths to pin the lengths
 * at which parts and joined results are cut. The cases work on text alone and need none of the
 * paths to exist.
 */
#include "Dateiname.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Path is a std::string so that a case can carry a zero byte inside it; the expected parts are
// plain C strings, compared by content with EXPECT_STREQ.
struct TSplitCase {
    std::string Path;
    const char* Drive;
    const char* Dir;
    const char* Name;
    const char* Ext;
};

class SplitTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(SplitTest, Parts) {
    const TSplitCase& c = GetParam();
    const TDateiName parts(c.Path);
    EXPECT_STREQ(parts.Drive(), c.Drive);
    EXPECT_STREQ(parts.Dir(), c.Dir);
    EXPECT_STREQ(parts.Name(), c.Name);
    EXPECT_STREQ(parts.Ext(), c.Ext);
}

// The last dot after the last separator starts the extension, so "\\Da.ten\\datei" has none and
// "datei.tar.gz" gives ".gz". A final "." or ".." belongs to the folder, but "..." is split as
// name ".." and extension ".". A colon ends a drive in second place, as in "x:y:z", and not in
// "ab:cd.e". The last case passes 12 characters with a zero byte after "b.c"; the split ends
// there.
INSTANTIATE_TEST_SUITE_P(
    Paths, SplitTest,
    testing::Values(TSplitCase{"C:\\Daten\\Projekt\\geraet.x19", "C:", "\\Daten\\Projekt\\", "geraet",
                               ".x19"},
                    TSplitCase{"geraet.x19", "", "", "geraet", ".x19"},
                    TSplitCase{"C:geraet.x19", "C:", "", "geraet", ".x19"},
                    TSplitCase{"C:\\Da.ten\\datei", "C:", "\\Da.ten\\", "datei", ""},
                    TSplitCase{"C:/a/b.c", "C:", "/a/", "b", ".c"}, TSplitCase{"a..b", "", "", "a.", ".b"},
                    TSplitCase{".profil", "", "", "", ".profil"}, TSplitCase{"datei.", "", "", "datei", "."},
                    TSplitCase{"C:\\Daten\\..", "C:", "\\Daten\\..", "", ""},
                    TSplitCase{"x:y:z", "x:", "", "y:z", ""}, TSplitCase{"", "", "", "", ""},
                    TSplitCase{"\\\\server\\share\\geraet.x19", "", "\\\\server\\share\\", "geraet", ".x19"},
                    TSplitCase{"C:\\Daten\\", "C:", "\\Daten\\", "", ""}, TSplitCase{".", "", ".", "", ""},
                    TSplitCase{"..", "", "..", "", ""}, TSplitCase{"C:..", "C:", "..", "", ""},
                    TSplitCase{"C:\\a\\...", "C:", "\\a\\", "..", "."},
                    TSplitCase{"/home/a.b/datei.tar.gz", "", "/home/a.b/", "datei.tar", ".gz"},
                    TSplitCase{"ab:cd.e", "", "", "ab:cd", ".e"},
                    TSplitCase{"C:\\*.?", "C:", "\\", "*", ".?"},
                    TSplitCase{std::string("C:\\a\\b.c\0d.e", 12), "C:", "\\a\\", "b", ".c"}));

struct TJoinCase {
    std::string Path;
    std::string Dir;
    std::string FileName;
    std::string Ext;
    std::string Replaced;
};

class JoinTest : public testing::TestWithParam<TJoinCase> {};

TEST_P(JoinTest, Results) {
    const TJoinCase& c = GetParam();
    const TDateiName parts(c.Path);
    EXPECT_EQ(parts.GetDir(), c.Dir);
    EXPECT_EQ(parts.GetFileName(), c.FileName);
    EXPECT_EQ(parts.ReplaceExt(c.Ext), c.Replaced);
}

// ReplaceExt supplies a dot when the new extension lacks one ("INI" gives "geraet.INI"), yet an
// empty extension adds none, so "b.c" becomes "b". A folder part that ends in ".." gets a
// separator before the extension; otherwise ".INI" would run into the dots.
INSTANTIATE_TEST_SUITE_P(
    Paths, JoinTest,
    testing::Values(TJoinCase{"C:\\Daten\\Projekt\\geraet.x19", "C:\\Daten\\Projekt\\", "geraet.x19", ".INI",
                              "C:\\Daten\\Projekt\\geraet.INI"},
                    TJoinCase{"C:\\Daten\\Projekt\\geraet.x19", "C:\\Daten\\Projekt\\", "geraet.x19", "INI",
                              "C:\\Daten\\Projekt\\geraet.INI"},
                    TJoinCase{"geraet.x19", "", "geraet.x19", ".INI", "geraet.INI"},
                    TJoinCase{"C:\\Daten\\", "C:\\Daten\\", "", ".INI", "C:\\Daten\\.INI"},
                    TJoinCase{"C:\\Daten\\..", "C:\\Daten\\..", "", ".INI", "C:\\Daten\\..\\.INI"},
                    TJoinCase{"", "", "", ".INI", ".INI"}, TJoinCase{"", "", "", "", ""},
                    TJoinCase{"C:geraet.x19", "C:", "geraet.x19", ".INI", "C:geraet.INI"},
                    TJoinCase{"D:\\Werkzeuge\\decoder.exe", "D:\\Werkzeuge\\", "decoder.exe", ".INI",
                              "D:\\Werkzeuge\\decoder.INI"},
                    TJoinCase{"/opt/werkzeug/decoder", "/opt/werkzeug/", "decoder", ".INI",
                              "/opt/werkzeug/decoder.INI"},
                    TJoinCase{"/opt/werk.zeug/de.co.der", "/opt/werk.zeug/", "de.co.der", ".INI",
                              "/opt/werk.zeug/de.co.INI"},
                    TJoinCase{"C:/a/b.c", "C:/a/", "b.c", "", "C:/a/b"}));

TEST(DateiName, LongPathsStayInsideTheirBuffers) {
    const std::string longName = "C:\\" + std::string(300, 'a') + ".txt";
    const TDateiName name(longName);
    EXPECT_EQ(std::strlen(name.Name()), 255u);
    EXPECT_STREQ(name.Ext(), ""); // the extension lies beyond the first 260 characters
    EXPECT_EQ(name.GetFileName(), std::string(255, 'a'));
    // 3 + 255 + 4 characters make 262; the cut to 259 leaves just the dot of ".INI".
    EXPECT_EQ(name.ReplaceExt(".INI"), ("C:\\" + std::string(255, 'a') + ".INI").substr(0, 259));

    const TDateiName dir("\\" + std::string(256, 'd') + "\\a.b" + std::string(300, 'x'));
    // The folder part is 258 characters long (1 + 256 + 1), so its cut to 255 also drops the
    // closing backslash.
    EXPECT_EQ(std::strlen(dir.Dir()), 255u);
    EXPECT_STREQ(dir.Name(), "a"); // the rest of the name lies beyond the first 260 characters
    EXPECT_STREQ(dir.Ext(), ".");
    EXPECT_EQ(dir.GetDir(), "\\" + std::string(254, 'd'));
    EXPECT_EQ(dir.ReplaceExt(".INI").size(), 259u);

    const TDateiName ext("a." + std::string(300, 'x'));
    EXPECT_EQ(std::strlen(ext.Ext()), 255u);
    // The name (1) and the extension (255) would make 256 characters, so the joined file name
    // loses one more x.
    EXPECT_EQ(ext.GetFileName(), "a." + std::string(253, 'x'));
    // The new extension is not cut to 255 first: "a", the added dot and 257 of the 300 letters
    // fill the 259.
    EXPECT_EQ(ext.ReplaceExt(std::string(300, 'e')), "a." + std::string(257, 'e'));
}

} // namespace
