/*
 * Runs the INI profile class against real files in a temporary folder and compares the resulting
 * bytes. A test either stores a text or starts with no file, then reads and writes through a
 * profile bound to one path and one section. Afterwards the raw contents are compared, so a
 * changed line ending or lost blank shows up as well as a wrong value. Several tests also count
 * the folder's entries, which reveals a temporary file left behind by a write. The later tests
 * take away permissions or put links in the way, and expect the old file and the links to survive.
 */
#include "Privatprofile.h"
#include "FileSystemPath.h"
#include "TempFolder.h"
#include "TestSystem.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own folder. Path is
// just a name at first; no file exists there until a test stores or writes one.
class ProfileTest : public testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // profile can read it at once. Binary mode keeps \n and \r\n apart on Windows too. An existing
    // file is truncated first.
    void Store(const std::string& text) const { std::ofstream(Path, std::ios::binary) << text; }
    // A file that cannot be opened gives an empty string rather than an error, so a comparison
    // with non-empty text also proves that the file is there.
    std::string Contents() const {
        std::ifstream stream(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }
    // Counts the direct entries, folders and links included, without descending into subfolders.
    // The empty braces become a default-made directory iterator, which is the end marker.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder), {}));
    }

    // Members are initialised in the order they are declared: Folder refers into Temp and Path is
    // built from Folder, so these three must keep this order.
    TTempFolder Temp;
    const fs::path& Folder = Temp.Path();
    std::string Path = (Folder / "decoder.INI").string();
};

TEST_F(ProfileTest, EmptyFileNameIsTheExecutableWithIni) {
    const TPrivatProfile profile("", "Mem");
    // Beside the executable, its extension (if any) replaced.
    fs::path name = profile.GetFileName();
    EXPECT_EQ(name.extension(), ".INI");
    // replace_extension changes name in place, so the .INI check has to come first. Putting the
    // executable's own extension back, or none if it has none, must lead to the executable itself.
    // The comparison is by file, not by spelling, so differently written paths to it still match.
    EXPECT_TRUE(
        fs::equivalent(name.replace_extension(fs::path(TEST_EXECUTABLE).extension()), TEST_EXECUTABLE))
        << profile.GetFileName();
    EXPECT_EQ(TPrivatProfile(Path, "Mem").GetFileName(), Path);
}

TEST_F(ProfileTest, ReadBeforeTheFileExistsGivesTheDefaultAndCreatesNothing) {
    const TPrivatProfile profile(Path, "Mem");
    // The default comes back as it was given, with its backslashes untouched.
    EXPECT_EQ(profile.ReadString("EditX19", "C:\\x.x19"), "C:\\x.x19");
    EXPECT_EQ(profile.ReadString("EditX19", ""), "");
    EXPECT_FALSE(fs::exists(Path));
}

TEST_F(ProfileTest, WriteCreatesTheFileAndReplacesTheValue) {
    TPrivatProfile profile(Path, "Mem");
    profile.WriteString("EditX19", "C:\\Daten\\neu\\t\\a.x19");
    // A new file gets \r\n line ends. The path holds the character pairs \n and \t on purpose:
    // they must stay two characters and not turn into a line feed or a tab.
    EXPECT_EQ(Contents(), "[Mem]\r\nEditX19=C:\\Daten\\neu\\t\\a.x19\r\n");
    // Keys match without regard to case, so this replaces the existing line instead of adding a
    // second one. The line keeps the spelling of the first write.
    profile.WriteString("EDITX19", "D:\\b.x19");
    EXPECT_EQ(Contents(), "[Mem]\r\nEditX19=D:\\b.x19\r\n");
    // The section name is matched without regard to case as well, and the same object can move to
    // another section at any time.
    profile.SetSection("mem");
    EXPECT_EQ(profile.ReadString("editx19", "nichts"), "D:\\b.x19");
    EXPECT_EQ(FilesInFolder(), 1u);
}

// A folder named beyond ASCII (UTF-8 inside; wide calls on Windows): written,
// replaced and read back there, nothing beside it.
TEST_F(ProfileTest, FolderNamedBeyondAscii) {
    // The escapes are the UTF-8 bytes of an a-umlaut and a Greek omega. From turns them into a
    // path, and Text below turns the path back into the string that the profile takes.
    const fs::path folder = Folder / TFileSystemPath::From("W\xC3\xA4rme \xCE\xA9");
    fs::create_directory(folder);
    const std::string path = TFileSystemPath::Text(folder / "decoder.INI");
    TPrivatProfile profile(path, "Mem");
    profile.WriteString("EditX19", "a.x19");
    // The first write creates the file and this one replaces it, so both ways of writing meet the
    // non-ASCII name.
    profile.WriteString("EditX19", "b.x19");
    // A second object reads the value, so it has to come from the disk and not from anything the
    // first one might hold.
    EXPECT_EQ(TPrivatProfile(path, "Mem").ReadString("EditX19", ""), "b.x19");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    // The one entry is the new folder itself. A name converted wrongly on the way would leave a
    // second entry here.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ProfileTest, EmptyValueIsKeptNotTheDefault) {
    TPrivatProfile profile(Path, "Mem");
    profile.WriteString("EditX19", "");
    EXPECT_EQ(Contents(), "[Mem]\r\nEditX19=\r\n");
    // A key with nothing after its equals sign counts as found, so the default is used just for
    // the key that is missing.
    EXPECT_EQ(profile.ReadString("EditX19", "vorgabe"), "");
    EXPECT_EQ(profile.ReadString("Fehlt", "vorgabe"), "vorgabe");
}

TEST_F(ProfileTest, ReadsAreCutTo255Characters) {
    TPrivatProfile profile(Path, "Mem");
    const std::string value(300, 'v');
    profile.WriteString("Lang", value);
    // The file holds the full 300 characters; the limit applies to reading, not to writing.
    EXPECT_NE(Contents().find(value), std::string::npos);
    EXPECT_EQ(profile.ReadString("Lang", ""), value.substr(0, 255));
    // The default passes through the same limit: 300 characters go in and 255 come back.
    EXPECT_EQ(profile.ReadString("Fehlt", std::string(300, 'd')), std::string(255, 'd'));
}

// A value longer than the read limit comes back whole from its pieces, also over a
// longer value's pieces that are left in the file.
TEST_F(ProfileTest, LongValuesComeBackWholeFromTheirPieces) {
    TPrivatProfile profile(Path, "Mem");
    // The order matters. After 600, the empty value must not pick up old pieces; 254, 255 and 256
    // lie around the read limit, and 510 is exactly twice 255. The final 40 is what the refused
    // write below must leave in place.
    for (const std::size_t length : {600, 0, 254, 255, 256, 510, 300, 40}) {
        std::string value;
        // The alphabet repeats every 26 characters, which does not divide 255: the character at
        // index 255 is 'A' + 21, a 'V'. Pieces swapped or dropped at that boundary would therefore
        // change the text.
        for (std::size_t i = 0; i < length; ++i)
            value += char('A' + i % 26);
        EXPECT_TRUE(profile.WritePieces("EditX19Pfad", value)) << length;
        EXPECT_EQ(profile.ReadPieces("EditX19Pfad"), value) << length;
        // An ordinary read of the same key still yields the start of the value, up to the limit.
        EXPECT_EQ(profile.ReadString("EditX19Pfad", ""), value.substr(0, 255)) << length;
    }
    // A value containing a blank is refused and reported, and the 40 characters from the last
    // round stay readable.
    EXPECT_FALSE(profile.WritePieces("EditX19Pfad", "a b"));
    EXPECT_EQ(profile.ReadPieces("EditX19Pfad").size(), 40u);
}

// A place with a seed reads it until its own file is there, which its first write starts from.
TEST_F(ProfileTest, SeedIsReadUntilTheFirstWriteStartsFromIt) {
    const std::string seed = (Folder / "alt.INI").string();
    std::ofstream(seed, std::ios::binary) << "[Mem]\r\nEditX19=C:\\alt.x19\r\nAnsichtZeichen=1\r\n";
    // The place is filled by position: file name, not in the configuration folder, and the seed to
    // read from.
    TPrivatProfile profile(TProfileLocation::TPlace{Path, false, seed}, "Mem");
    EXPECT_EQ(profile.ReadString("EditX19", ""), "C:\\alt.x19");
    // Reading through the seed must not create the profile's own file.
    EXPECT_FALSE(fs::exists(Path));
    EXPECT_TRUE(profile.WriteString("EditX19", "C:\\neu.x19"));
    // The second key was never written through this profile, so its presence shows that the whole
    // seed was taken over and not just the key being set.
    EXPECT_EQ(Contents(), "[Mem]\r\nEditX19=C:\\neu.x19\r\nAnsichtZeichen=1\r\n");
    // The seed now says 0 where the profile says 1, so the next read tells which of the two files
    // was used.
    std::ofstream(seed, std::ios::binary) << "[Mem]\r\nAnsichtZeichen=0\r\n";
    EXPECT_EQ(profile.ReadString("AnsichtZeichen", ""), "1") << "the seed is read after the profile is there";
}

TEST_F(ProfileTest, BytesAreStoredAsGiven) {
    TPrivatProfile profile(Path, "Mem");
    // The bytes E4, 80 and FF do not form valid UTF-8 here, so any conversion of the text would
    // damage them. The semicolon, hash, equals sign and backslash pairs must have no meaning
    // inside a value either.
    const std::string value = "C:\\Ger\xE4te\\\x80\xFF;#=\\t\\n.x19";
    profile.WriteString("EditX19", value);
    EXPECT_EQ(Contents(), "[Mem]\r\nEditX19=" + value + "\r\n");
    EXPECT_EQ(profile.ReadString("EditX19", ""), value);
}

// One file text, the section and key to look up, and the value the read must give. An expected
// "default" means that nothing was found, because the test passes that word as its default.
struct TReadCase {
    const char* File;
    const char* Section;
    const char* Key;
    const char* Expected;
};

// Joins the fixture's folder and helpers with GoogleTest's parameter support, so each row runs in
// a folder of its own.
class ProfileReadTest : public ProfileTest, public testing::WithParamInterface<TReadCase> {};

TEST_P(ProfileReadTest, FindsTheValue) {
    Store(GetParam().File);
    EXPECT_EQ(TPrivatProfile(Path, GetParam().Section).ReadString(GetParam().Key, "default"),
              GetParam().Expected);
}

// Blanks around names and values are dropped, and a matching pair of quotes is removed while
// blanks inside it stay; "a' with unlike quotes is kept whole. The first of two equal keys wins,
// and a second section of the same name is not searched. A key without an equals sign counts as
// missing, but a header without its closing bracket is accepted. Case is ignored for the single
// bytes C4 and E4 too.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileReadTest,
    testing::Values(TReadCase{"[Mem]\nEditX19=a\n", "Mem", "EditX19", "a"},
                    TReadCase{"[Mem]\r\nEditX19=a", "Mem", "EditX19", "a"},
                    TReadCase{"  [ Mem ]  \r\n\t EditX19 \t=  a b  \r\n", "Mem", "EditX19", "a b"},
                    TReadCase{"[Mem]\r\nEditX19=\"  a  \"\r\n", "Mem", "EditX19", "  a  "},
                    TReadCase{"[Mem]\r\nEditX19='a'\r\n", "Mem", "EditX19", "a"},
                    TReadCase{"[Mem]\r\nEditX19=\"a'\r\n", "Mem", "EditX19", "\"a'"},
                    TReadCase{"[Mem]\r\nEditX19=a=b\r\n", "Mem", "EditX19", "a=b"},
                    TReadCase{"[Mem]\r\nEditX19=erste\r\nEditX19=zweite\r\n", "Mem", "EditX19", "erste"},
                    TReadCase{"[Mem]\r\nx=1\r\n[MEM]\r\nEditX19=zweite\r\n", "Mem", "EditX19", "default"},
                    TReadCase{"EditX19=davor\r\n[Mem]\r\n", "Mem", "EditX19", "default"},
                    TReadCase{"[Andere]\r\nEditX19=a\r\n", "Mem", "EditX19", "default"},
                    TReadCase{"[Mem]\r\n;EditX19=a\r\n", "Mem", "EditX19", "default"},
                    TReadCase{"[Mem]\r\nEditX19\r\n", "Mem", "EditX19", "default"},
                    TReadCase{"[Mem]\r\nEditX19=\r\n", "Mem", "EditX19", ""},
                    TReadCase{"[Ger\xC4T]\r\n\xC4nderung=ja\r\n", "ger\xE4t", "\xE4NDERUNG", "ja"},
                    TReadCase{"[Mem\r\nEditX19=offen\r\n", "Mem", "EditX19", "offen"}));

TEST_F(ProfileTest, WriteKeepsEveryOtherByte) {
    // Mixes \n with one \r\n, has blank lines between sections, a line that is no key, and a last
    // line without an end, so that a rewrite which tidies anything would be noticed.
    const std::string before = "; Kommentar\n"
                               "[Andere]\n"
                               "Schluessel = Wert ; mit Leerzeichen\n"
                               "\n"
                               "[Mem]\n"
                               "  EditX19  =  alt  \n"
                               "Sonst=1\n"
                               "\n"
                               "\n"
                               "[Letzte]\n"
                               "unbekannte Zeile\n"
                               "x=\xE4\xF6\xFC\r\n"
                               "ende=ohne Zeilenende";
    Store(before);
    TPrivatProfile profile(Path, "mem");
    // The replacement starts right after the equals sign: "  EditX19  =  alt  " becomes "  EditX19
    // =neu". The blanks in front stay and those around the old value go.
    profile.WriteString("EditX19", "neu");
    // A new key goes behind the section's last line that is not blank, here after Sonst=1, so the
    // two blank lines still separate it from the next section.
    profile.WriteString("Neu", "1");
    profile.SetSection("Letzte");
    // The last line has no end, so it must be given one first; otherwise the new key would be
    // glued onto its value. The added line ends in \n although one line of this section ends in
    // \r\n.
    profile.WriteString("z", "2");
    profile.SetSection("Frisch");
    // The section does not exist yet, so its header is appended at the end of the file together
    // with the key.
    profile.WriteString("k", "v");
    EXPECT_EQ(Contents(), "; Kommentar\n"
                          "[Andere]\n"
                          "Schluessel = Wert ; mit Leerzeichen\n"
                          "\n"
                          "[Mem]\n"
                          "  EditX19  =neu\n"
                          "Sonst=1\n"
                          "Neu=1\n"
                          "\n"
                          "\n"
                          "[Letzte]\n"
                          "unbekannte Zeile\n"
                          "x=\xE4\xF6\xFC\r\n"
                          "ende=ohne Zeilenende\n"
                          "z=2\n"
                          "[Frisch]\n"
                          "k=v\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

// A file whose last line ends in a carriage return alone (cut off before its line feed).
TEST_F(ProfileTest, LastLineEndingInCarriageReturnKeepsItsValue) {
    Store("[Mem]\nalt=1\r");
    TPrivatProfile profile(Path, "Mem");
    profile.WriteString("neu", "2");
    // The lone carriage return is completed to \r\n instead of being followed by a further line
    // end, while the new line takes the file's \n.
    EXPECT_EQ(Contents(), "[Mem]\nalt=1\r\nneu=2\n");
    // The carriage return belongs to the line end and must not show up in the value.
    EXPECT_EQ(profile.ReadString("alt", ""), "1");
    EXPECT_EQ(profile.ReadString("neu", ""), "2");
}

TEST_F(ProfileTest, WritesThatCouldAddLinesAreRefused) {
    const std::string before = "[Mem]\r\nEditX19=alt\r\n";
    Store(before);
    TPrivatProfile profile(Path, "Mem");
    // Written as it stands, this value would open a section of its own. The next two show that a
    // line feed or a carriage return alone is enough for a refusal.
    profile.WriteString("EditX19", "a\r\n[Boese]\r\nx=1");
    profile.WriteString("EditX19", "a\nb");
    profile.WriteString("EditX19", "a\rb");
    profile.WriteString("Edit\nX19", "a");
    // A key that begins with a bracket would be read back as a section header.
    profile.WriteString("[Boese]", "a");
    // The line a=b=c would be read back as key a with the value b=c, so a key may not contain an
    // equals sign.
    profile.WriteString("a=b", "c");
    profile.SetSection("Mem]\r\n[Boese");
    profile.WriteString("EditX19", "a");
    // No line end is needed to do harm here: the bracket inside the name would close the header
    // early, and [Mem]x] would be taken for the section Mem.
    profile.SetSection("Mem]x");
    profile.WriteString("EditX19", "a");
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(TPrivatProfile(Path, "Mem").ReadString("EditX19", ""), "alt");
}

TEST_F(ProfileTest, FailedWriteChangesNothing) {
    // The folder does not exist: no file can be made there.
    TPrivatProfile missing((Folder / "fehlt" / "decoder.INI").string(), "Mem");
    EXPECT_FALSE(missing.WriteString("EditX19", "a"));
    // A profile opened by a plain path does not make missing folders; the write fails and leaves
    // nothing behind.
    EXPECT_FALSE(fs::exists(Folder / "fehlt"));
    // The profile path is a folder.
    fs::create_directory(Folder / "ordner.INI");
    TPrivatProfile folder((Folder / "ordner.INI").string(), "Mem");
    EXPECT_FALSE(folder.WriteString("EditX19", "a"));
    EXPECT_TRUE(fs::is_directory(Folder / "ordner.INI"));
    // A folder in the profile's place is treated like a missing file on reading: the default is
    // returned.
    EXPECT_EQ(folder.ReadString("EditX19", "vorgabe"), "vorgabe");
}

TEST_F(ProfileTest, ReadOnlyFolderKeepsTheOldFile) {
    // The call yields a reason when permissions have no effect for this run, and null when they
    // do. Without the skip the write would simply succeed.
    if (const char* why = TestSystem::PermissionsDoNotBind())
        GTEST_SKIP() << why;
    const std::string before = "[Mem]\r\nEditX19=alt\r\n";
    Store(before);
    // Read and execute still allow listing the folder and opening its files, but no entry can be
    // created or renamed. The file itself stays writable, so an unchanged text shows that the
    // writer does not fall back to overwriting it in place.
    fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
    TPrivatProfile profile(Path, "Mem");
    profile.WriteString("EditX19", "neu");
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ProfileTest, UnreadableFileIsNotOverwritten) {
    if (const char* why = TestSystem::PermissionsDoNotBind())
        GTEST_SKIP() << why;
    Store("[Mem]\r\nEditX19=alt\r\n");
    fs::permissions(Path, fs::perms::none);
    TPrivatProfile profile(Path, "Mem");
    EXPECT_EQ(profile.ReadString("EditX19", "vorgabe"), "vorgabe");
    // If the unreadable file were taken for an empty one, this write would replace it and lose the
    // old contents.
    profile.WriteString("EditX19", "neu");
    // The rights must return before the contents are compared, since the helper would otherwise
    // read an empty string.
    fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Contents(), "[Mem]\r\nEditX19=alt\r\n");
}

TEST_F(ProfileTest, WriteKeepsPermissionsAndLinks) {
#ifdef _WIN32
    GTEST_SKIP() << TestSystem::NoPermissionBits << "; " << TestSystem::NoSymlinks;
#endif
    Store("[Mem]\r\nEditX19=alt\r\n");
    fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = Folder / "verweis.INI";
    fs::create_symlink(Path, link);
    // The write goes through the link. Replacing the path it was given would turn the link into a
    // plain file and leave the real profile old, so the target has to be found first.
    TPrivatProfile(link.string(), "Mem").WriteString("EditX19", "neu");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(), "[Mem]\r\nEditX19=neu\r\n");
    // The group's read right must survive, even if the contents arrive by way of a newly made
    // file.
    EXPECT_EQ(fs::status(Path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A link whose target does not exist yet stays a link: the write creates its
// target, also through a chain of links and relative targets.
TEST_F(ProfileTest, DanglingLinkKeepsPointingAtItsNewTarget) {
#ifdef _WIN32
    GTEST_SKIP() << TestSystem::NoSymlinks;
#endif
    fs::create_directories(Folder / "ziel");
    // Relative targets count from the folder that holds the link. The chain runs from verweis.INI
    // over mitte.INI to ziel/profil.INI, where the folder exists but the file does not.
    fs::create_symlink("ziel/profil.INI", Folder / "mitte.INI");
    const fs::path link = Folder / "verweis.INI";
    fs::create_symlink("mitte.INI", link);
    TPrivatProfile profile(link.string(), "Mem");
    profile.WriteString("EditX19", "neu");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(Folder / "mitte.INI"));
    // The link's own text must stay relative and unchanged, not be rewritten to the resolved path.
    EXPECT_EQ(fs::read_symlink(link), "mitte.INI");
    std::ifstream stream(Folder / "ziel" / "profil.INI", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "[Mem]\r\nEditX19=neu\r\n");
    EXPECT_EQ(profile.ReadString("EditX19", ""), "neu");
}

TEST_F(ProfileTest, LinkIntoAMissingFolderOrInACircleChangesNothing) {
#ifdef _WIN32
    GTEST_SKIP() << TestSystem::NoSymlinks;
#endif
    // The target's folder is missing and must not be made, so the link stays dangling.
    fs::create_symlink("fehlt/profil.INI", Folder / "verweis.INI");
    TPrivatProfile((Folder / "verweis.INI").string(), "Mem").WriteString("EditX19", "neu");
    EXPECT_EQ(fs::read_symlink(Folder / "verweis.INI"), "fehlt/profil.INI");
    // Two links that point at each other have no final target, so following them has to end in a
    // failed write and not in an endless loop.
    fs::create_symlink("b.INI", Folder / "a.INI");
    fs::create_symlink("a.INI", Folder / "b.INI");
    TPrivatProfile((Folder / "a.INI").string(), "Mem").WriteString("EditX19", "neu");
    EXPECT_TRUE(fs::is_symlink(Folder / "a.INI"));
    EXPECT_TRUE(fs::is_symlink(Folder / "b.INI"));
    // The three entries are the three links: no temporary file, no new folder and no profile was
    // added.
    EXPECT_EQ(FilesInFolder(), 3u);
}

} // namespace
