/*
 * Checks where a program's profile is kept and what happens on the first write there. Choose
 * decides from names and flags handed to it, while ForExecutable works from an executable's path
 * and the state of its folder. Both give a place with a file name, a mark for the configuration
 * folder and, where an unwritable profile lies beside the executable, the seed to start from. That
 * place is passed to a profile, which reads the seed until its own file exists and makes the
 * folders when it first writes. The tests that use the environment point it into a temporary
 * folder and put it back afterwards.
 */
#include "ProfileLocation.h"
#include "FileSystemPath.h"
#include "FolderAccess.h"
#include "Privatprofile.h"
#include "TempFolder.h"
#include "TestSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder that cannot be written falls back to the application-data folder on
// Windows; making the folders there starts below the drive.
#ifdef _WIN32
TEST(ProfileLocation, ChoosesTheApplicationDataFolderOnWindows) {
    const std::string beside = "C:\\Program Files\\Disassembler\\Disassembler.INI";
    const std::string appData = "C:\\users\\Jörg\\AppData\\Roaming";
    TProfileLocation::TPlace place = TProfileLocation::Choose(beside, false, appData, "");
    // The folder is named after the profile file without its extension, and the file keeps its
    // name inside it.
    EXPECT_EQ(place.FileName, appData + "\\Disassembler\\Disassembler.INI");
    EXPECT_TRUE(place.InConfigFolder);
    // A usable place beside the executable wins even when an application-data folder is known.
    place = TProfileLocation::Choose(beside, true, appData, "");
    EXPECT_EQ(place.FileName, beside);
    EXPECT_FALSE(place.InConfigFolder);
    // With no folder to fall back to, the name beside the executable is returned although it
    // cannot be written; the caller still gets a file to read.
    EXPECT_EQ(TProfileLocation::Choose(beside, false, "", "").FileName, beside);
}

// A read-only profile beside the executable (one elevated run left it so) seeds the user's own.
TEST(ProfileLocation, ReadOnlyProfileBesideTheExecutableSeedsTheOneInApplicationData) {
    TTempFolder temp;
    const fs::path exe = temp.Path() / "Disassembler.exe";
    const fs::path beside = temp.Path() / "Disassembler.INI";
    // An empty file is enough to stand for the executable, as just its path and folder matter
    // here.
    std::ofstream(exe) << "";
    std::ofstream(beside, std::ios::binary) << "[Mem]\r\nEditX19=C:\\alt.x19\r\n";
    EXPECT_EQ(TProfileLocation::ForExecutable(TFileSystemPath::Text(exe)).FileName,
              TFileSystemPath::Text(beside));
    // Taking away the write rights sets the read-only attribute on Windows, which is what makes
    // the next call choose differently.
    fs::permissions(beside, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const TProfileLocation::TPlace place = TProfileLocation::ForExecutable(TFileSystemPath::Text(exe));
    EXPECT_TRUE(place.InConfigFolder);
    // The folder belongs to the real user account, so its full path is not known here and just the
    // last folder's name is compared.
    EXPECT_EQ(fs::path(place.FileName).parent_path().filename(), "Disassembler") << place.FileName;
    EXPECT_EQ(place.SeedFrom, TFileSystemPath::Text(beside));
    // The user may already have a profile there, and then the seed is not read. The test writes
    // nothing, so such a file stays untouched.
    if (!fs::exists(place.FileName)) {
        EXPECT_EQ(TPrivatProfile(place, "Mem").ReadString("EditX19", ""), "C:\\alt.x19");
    }
    // Windows can refuse to delete a read-only file, so the attribute is removed before the
    // temporary folder is cleared.
    fs::permissions(beside, fs::perms::owner_read | fs::perms::owner_write);
}
#endif

// A profile left read-only (on Windows its attribute, as a copy from a CD or one
// elevated run leaves it) is no place to write: the read-only check sees it.
TEST(ProfileLocation, ReadOnlyFileIsNotWritable) {
#ifndef _WIN32
    // Permission bits do not stop root, so the file would still count as writable.
    if (TestSystem::RunsAsRoot())
        GTEST_SKIP() << TestSystem::RootIgnoresPermissions;
#endif
    TTempFolder temp;
    const fs::path file = temp.Path() / fs::path(u8"Wärme Ω.INI");
    std::ofstream(file) << "[Mem]\n";
    const std::string name = TFileSystemPath::Text(file);
    // Checked before the rights are removed, so that the later false is known to come from them
    // and not from the non-ASCII name.
    EXPECT_TRUE(TFolderAccess::IsFileWritable(name));
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(TFolderAccess::IsFileWritable(name));
    // A file that does not exist is not writable either; the check does not ask whether it could
    // be created.
    EXPECT_FALSE(TFolderAccess::IsFileWritable(name + ".fehlt"));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ProfileLocation, MakesTheFoldersBelowAnAbsolutePath) {
    TTempFolder temp;
    const fs::path profile =
        fs::absolute(temp.Path()) / fs::path(u8"Wärme Ω") / "Disassembler" / "Disassembler.INI";
    // MakeFolder takes the name of the profile file and makes the folders above it, here two
    // missing levels. The file itself is not expected.
    ASSERT_TRUE(TProfileLocation::MakeFolder(TFileSystemPath::Text(profile)));
    EXPECT_TRUE(fs::is_directory(profile.parent_path()));
    EXPECT_TRUE(TProfileLocation::MakeFolder(TFileSystemPath::Text(profile))) << "folders already there";
}

// The configuration folder is a freedesktop place, named by absolute POSIX
// paths and set through the environment.
#ifndef _WIN32
struct TChoiceCase {
    // The first four fields are the arguments of Choose in their order; the last two are the place
    // it must give. InConfigFolder also decides below whether a seed is expected.
    const char* Beside;
    bool BesideUsable;
    const char* ConfigHome;
    const char* Home;
    const char* Expected;
    bool InConfigFolder;
};

TEST(ProfileLocation, ChoosesBesideTheExecutableOrTheConfigFolder) {
    // An absolute configuration folder is used directly, and /cfg/ with its slash gives no double
    // one. An empty or relative one such as cfg is passed over in favour of .config below the home
    // folder. If the home folder is empty or relative too, the name beside the executable remains.
    // The folder follows the file's stem, so decoder.INI goes into decoder.
    const TChoiceCase cases[] = {
        {"/opt/dis/Disassembler.INI", true, "/cfg", "/home/u", "/opt/dis/Disassembler.INI", false},
        {"/usr/bin/Disassembler.INI", false, "/cfg", "/home/u", "/cfg/Disassembler/Disassembler.INI", true},
        {"/usr/bin/Disassembler.INI", false, "", "/home/u", "/home/u/.config/Disassembler/Disassembler.INI",
         true},
        {"/usr/bin/Disassembler.INI", false, "cfg", "/home/u",
         "/home/u/.config/Disassembler/Disassembler.INI", true},
        {"/usr/bin/decoder.INI", false, "/cfg/", "", "/cfg/decoder/decoder.INI", true},
        {"/usr/bin/Disassembler.INI", false, "", "", "/usr/bin/Disassembler.INI", false},
        {"/usr/bin/Disassembler.INI", false, "cfg", "home", "/usr/bin/Disassembler.INI", false},
    };
    for (const TChoiceCase& c : cases) {
        const TProfileLocation::TPlace place =
            TProfileLocation::Choose(c.Beside, c.BesideUsable, c.ConfigHome, c.Home);
        EXPECT_EQ(place.FileName, c.Expected) << c.Beside << " " << c.ConfigHome << " " << c.Home;
        EXPECT_EQ(place.InConfigFolder, c.InConfigFolder) << c.Expected;
        // The last argument was left out, and without it no seed is named.
        EXPECT_EQ(place.SeedFrom, "") << c.Expected;
        // A profile there that cannot be written seeds the one in the configuration folder.
        const TProfileLocation::TPlace seeded =
            TProfileLocation::Choose(c.Beside, c.BesideUsable, c.ConfigHome, c.Home, true);
        // Knowing of an old profile must not change which place is chosen, only what it starts
        // from.
        EXPECT_EQ(seeded.FileName, c.Expected);
        // In the rows that stay beside the executable, the seed would be the profile itself, so it
        // is empty there.
        EXPECT_EQ(seeded.SeedFrom, c.InConfigFolder ? c.Beside : "") << c.Expected;
    }
}

// Builds a small installation in a temporary folder: bin with an empty executable, and a
// configuration folder that is named in the environment but not yet made. The user's real
// configuration is thereby kept out of the tests.
class ProfilePlaceTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Folder / "bin");
        Exe = (Folder / "bin" / "Disassembler").string();
        std::ofstream(Exe) << "";
        // The value is copied before setenv is called, because changing the environment may
        // invalidate the pointer that getenv returned.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        OldConfigHome = old == nullptr ? "" : old;
        // Tells an unset variable from one set to an empty text, so that TearDown can restore
        // exactly what was there.
        HadConfigHome = old != nullptr;
        setenv("XDG_CONFIG_HOME", (Folder / "config").c_str(), 1);
    }
    // Runs after failed assertions too, and before the members are destroyed. The environment
    // belongs to the whole process and would otherwise leak into later tests.
    void TearDown() override {
        if (HadConfigHome)
            setenv("XDG_CONFIG_HOME", OldConfigHome.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code error;
        // Some tests leave bin read-only; its rights must return before the temporary folder is
        // removed. The error code keeps a failure here from throwing.
        fs::permissions(Folder / "bin", fs::perms::owner_all, error);
    }

    // A missing file gives an empty string, as the stream then has nothing to read.
    static std::string Contents(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }

    TTempFolder Temp;
    // Refers into Temp, which therefore has to be declared before it.
    const fs::path& Folder = Temp.Path();
    std::string Exe;
    std::string OldConfigHome;
    bool HadConfigHome = false;
};

TEST_F(ProfilePlaceTest, WritableFolderKeepsTheProfileBesideTheExecutable) {
    const TProfileLocation::TPlace place = TProfileLocation::ForExecutable(Exe);
    // The executable has no extension, so .INI is simply appended.
    EXPECT_EQ(place.FileName, Exe + ".INI");
    EXPECT_FALSE(place.InConfigFolder);
    TPrivatProfile(place, "Mem").WriteString("EditX19", "/data/a.x19");
    EXPECT_EQ(Contents(Exe + ".INI"), "[Mem]\r\nEditX19=/data/a.x19\r\n");
    // While the place beside the executable is usable, the configuration folder is not even made.
    EXPECT_FALSE(fs::exists(Folder / "config"));
}

// A profile beside the executable that cannot be written (in a read-only folder,
// or itself read-only, as one run as administrator leaves it) gives way to the one
// in the configuration folder, which starts from its contents; it stays as it was.
TEST_F(ProfilePlaceTest, ReadOnlyProfileBesideTheExecutableSeedsTheConfigFolder) {
    if (TestSystem::RunsAsRoot())
        GTEST_SKIP() << TestSystem::RootIgnoresPermissions;
    const fs::path config = Folder / "config" / "Disassembler" / "Disassembler.INI";
    const std::string beside = Exe + ".INI";
    // File and BinFolder are the rights set for one round. Each round blocks a different one of
    // the two: a writable file in a closed folder, then a closed file in an open folder.
    struct TCase {
        const char* Name;
        fs::perms File;
        fs::perms BinFolder;
    };
    // Execute is kept because without it the files inside the folder could not be reached, not
    // even for reading.
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const TCase& c :
         {TCase{"read-only folder", fs::perms::owner_read | fs::perms::owner_write, readOnly},
          TCase{"read-only file", fs::perms::owner_read, fs::perms::owner_all}}) {
        // The round before may have closed this folder, so it is opened first; the old profile in
        // it could not be removed otherwise. The configuration folder goes too, or its profile
        // would be read instead of the seed.
        fs::permissions(Folder / "bin", fs::perms::owner_all);
        fs::remove_all(Folder / "config");
        fs::remove(beside);
        EXPECT_EQ(TProfileLocation::ForExecutable(Exe).FileName, beside) << "a folder to write in";
        std::ofstream(beside) << "[Mem]\nEditX19=/old.x19\nAnsichtZeichen=1\n";
        // Rights are taken away after the file has been written, and the folder is closed last,
        // since neither creating nor filling the file would work afterwards.
        fs::permissions(beside, c.File);
        fs::permissions(Folder / "bin", c.BinFolder);
        const TProfileLocation::TPlace place = TProfileLocation::ForExecutable(Exe);
        EXPECT_EQ(place.FileName, config.string()) << c.Name;
        EXPECT_EQ(place.SeedFrom, beside) << c.Name;
        TPrivatProfile profile(place, "Mem");
        // Nothing exists in the configuration folder yet, so this value comes from the seed.
        EXPECT_EQ(profile.ReadString("EditX19", ""), "/old.x19") << c.Name;
        EXPECT_TRUE(profile.WriteString("EditX19", "/new.x19")) << c.Name;
        // The copy keeps the seed's \n line ends and its other key, and changes just the value
        // that was written.
        EXPECT_EQ(Contents(config), "[Mem]\nEditX19=/new.x19\nAnsichtZeichen=1\n") << c.Name;
        EXPECT_EQ(Contents(beside), "[Mem]\nEditX19=/old.x19\nAnsichtZeichen=1\n") << c.Name;
        // Once there, the profile in the configuration folder is read and written alone.
        EXPECT_TRUE(profile.WriteString("AnsichtZeichen", "0")) << c.Name;
        // The place is worked out afresh, as on the next start of the program. The old profile
        // still says 1, so the 0 proves that it is no longer consulted.
        EXPECT_EQ(
            TPrivatProfile(TProfileLocation::ForExecutable(Exe), "Mem").ReadString("AnsichtZeichen", ""), "0")
            << c.Name;
        // The next round, or the clean-up, finds a file with normal rights again.
        fs::permissions(beside, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// A write that cannot be made is told, not lost without a word.
TEST_F(ProfilePlaceTest, WriteThatFailsSaysSo) {
    if (TestSystem::RunsAsRoot())
        GTEST_SKIP() << TestSystem::RootIgnoresPermissions;
    // A plain file occupies the name of the configuration folder, so no folder can be made there.
    // With bin closed as well, neither place can take the write.
    std::ofstream(Folder / "config") << "not a folder";
    fs::permissions(Folder / "bin", fs::perms::owner_read | fs::perms::owner_exec);
    TPrivatProfile profile(TProfileLocation::ForExecutable(Exe), "Mem");
    EXPECT_FALSE(profile.WriteString("EditX19", "/a.x19"));
}

TEST_F(ProfilePlaceTest, ConfigFolderIsMadeOnTheFirstWriteOnly) {
    const fs::path config = Folder / "config" / "Disassembler" / "Disassembler.INI";
    // The place is given directly, marked as lying in the configuration folder and without a seed.
    // That mark is what lets the write make missing folders.
    TPrivatProfile profile(TProfileLocation::TPlace{config.string(), true, {}}, "Mem");
    EXPECT_EQ(profile.ReadString("EditX19", "none"), "none");
    EXPECT_FALSE(fs::exists(Folder / "config")) << "a read made the folder";

    profile.WriteString("EditX19", "/data/a.x19");
    EXPECT_EQ(Contents(config), "[Mem]\r\nEditX19=/data/a.x19\r\n");
    // Both new folders are for the owner alone. The mask leaves out special bits such as
    // set-group-ID, which a folder can inherit from the one above.
    for (const fs::path& folder : {Folder / "config", Folder / "config" / "Disassembler"})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;

    // Another writer adds to the file between two writes of the same object. The second write must
    // start from the file as it is now, or these lines would be lost.
    std::ofstream(config, std::ios::app) << "; note\n[Other]\nKey=1\n";
    profile.WriteString("EditX19", "/data/b.x19");
    EXPECT_EQ(Contents(config), "[Mem]\r\nEditX19=/data/b.x19\r\n; note\n[Other]\nKey=1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(config.parent_path()), {}), 1)
        << "a temporary file is left";
}

TEST_F(ProfilePlaceTest, ConfigFolderBlockedByAFileChangesNothing) {
    std::ofstream(Folder / "config") << "not a folder";
    const fs::path config = Folder / "config" / "Disassembler" / "Disassembler.INI";
    // The result is not looked at here; what counts is that the blocking file is neither replaced
    // nor emptied.
    TPrivatProfile(TProfileLocation::TPlace{config.string(), true, {}}, "Mem")
        .WriteString("EditX19", "/a.x19");
    EXPECT_EQ(Contents(Folder / "config"), "not a folder");
    EXPECT_FALSE(TProfileLocation::MakeFolder(config.string()));
}

#endif

} // namespace
