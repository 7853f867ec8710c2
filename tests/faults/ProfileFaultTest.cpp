// Broken profile files and profile writes that fail: the user's other
// settings must survive every one of them byte for byte.

#include "FaultInputs.h"
#include "Privatprofile.h"
#include "ProfileEditCheck.h"
#include "TempFolder.h"
#include "TestSystem.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <string>

namespace {

// Differs from every value in the profiles below, so reading it back proves that the write took
// place.
constexpr const char* NewPath = "C:\\Daten\\neu\\geraet.x19";

struct TProfileCase {
    std::string Name;
    std::string (*Make)();
    std::string Read; // what "EditX19" of section "Mem" reads, "def" for the default
};

// GoogleTest finds this by its name and prints the case's name for a parameter instead of its
// contents.
void PrintTo(const TProfileCase& profile, std::ostream* out) {
    *out << profile.Name;
}

// The fixed seed makes the same 64 KiB each time, so the expected "def" holds in every run.
std::string BinaryGarbage() {
    return TFaultInputs::RandomBytes(64 << 10, 1252);
}

// A value of 10 MiB stands before the key that is looked for, and a last line of 1 MiB has no line
// end. The 300 characters of EditX19 are read as 255.
std::string LongLines() {
    return "[Mem]\r\nLang=" + std::string(10 << 20, 'x') + "\r\nEditX19=" + std::string(300, 'p') + "\r\n" +
           std::string(1 << 20, 'y');
}

// Section and key both occur again in other letter case. The first match, "erster", must be read,
// and the later ones must survive the write.
std::string Duplicates() {
    return "[Mem]\nEditX19=erster\neditx19=zweiter\n[Andere]\nEditX19=x\n[MEM]\nEditX19=dritter\n";
}

// The length is passed because a string made from the bare pointer would end at the first NUL; the
// -1 drops only the literal's own terminator. The CR inside a\rb belongs to the value, while the
// one before the line feed does not.
std::string NulAndCarriageReturns() {
    static constexpr char text[] = "[Mem]\r\n\0\0=\0\r\nEditX19=a\rb\r\n\r\r\n[\0]\nk=v";
    return std::string(text, sizeof text - 1);
}

class ProfileContent : public ::testing::TestWithParam<TProfileCase> {};

// Reads, writes one key, reads it back through the same object and then compares the file's bytes
// before and after, so that damage to any other line shows up.
TEST_P(ProfileContent, ReadsAndWritesWithoutLosingOtherLines) {
    TTempFolder folder;
    const std::string before = GetParam().Make();
    const std::string path = folder.Write("decoder.INI", before);
    TPrivatProfile profile(path, "Mem");
    EXPECT_EQ(profile.ReadString("EditX19", "def"), GetParam().Read);
    // Holds for the 10 MiB value as well as for the default of three characters.
    EXPECT_LE(profile.ReadString("Lang", "def").size(), 255u);

    profile.WriteString("EditX19", NewPath);
    EXPECT_EQ(profile.ReadString("EditX19", "def"), NewPath);
    const std::string after = TTempFolder::Read(path);
    EXPECT_TRUE(TProfileEditCheck::Check(before, after, "Mem", "EditX19", NewPath));
    // Exactly one entry means that the write left no temporary file beside the profile.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileContent,
                         ::testing::Values(TProfileCase{"binary_garbage", BinaryGarbage, "def"},
                                           TProfileCase{"very_long_lines", LongLines, std::string(255, 'p')},
                                           TProfileCase{"duplicate_sections_and_keys", Duplicates, "erster"},
                                           TProfileCase{"NUL_bytes_and_lone_carriage_returns",
                                                        NulAndCarriageReturns, "a\rb"}),
                         [](const ::testing::TestParamInfo<TProfileCase>& info) { return info.param.Name; });

// A write that cannot be done leaves the profile as it was and no temporary file behind.
class ProfileWriteFailure : public ::testing::Test {
protected:
    TTempFolder Folder;
    // More than 64 KiB long, so that a rewrite cannot fit under the 16 KiB limit of the full disk
    // test.
    std::string Before =
        "[Mem]\r\nEditX19=C:\\alt.x19\r\n[Andere]\r\nWert=1\r\n" + std::string(64 << 10, ';');
    // Must follow Folder and Before, as its initializer writes the file with both.
    std::string Path = Folder.Write("decoder.INI", Before);

    // Compares the file's bytes, looks for leftover files and reads the old value through a new
    // object, which cannot answer from anything the failed write left in memory.
    void ExpectUnchanged() {
        EXPECT_EQ(TTempFolder::Read(Path), Before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1);
        EXPECT_EQ(TPrivatProfile(Path, "Mem").ReadString("EditX19", "def"), "C:\\alt.x19");
    }
};

TEST_F(ProfileWriteFailure, FullDiskKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << TestSystem::NoFileSizeLimit;
#else
    {
        // The inner block ends the limit before the result is examined, so that it bears on the
        // write alone.
        const TestSystem::TFileSizeLimit limit(16 << 10);
        ASSERT_TRUE(limit.IsSet());
        TPrivatProfile(Path, "Mem").WriteString("EditX19", NewPath);
    }
    ExpectUnchanged();
#endif
}

TEST_F(ProfileWriteFailure, ReadOnlyFolderKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << TestSystem::NoPermissionBits;
#else
    // Root may write in spite of the mode bits, so the write would succeed and the test would
    // prove nothing.
    if (TestSystem::RunsAsRoot())
        GTEST_SKIP() << TestSystem::RootIgnoresPermissions;
    // Without the write bit no file can be created or renamed in the folder. The bits are put back
    // right after the write, because entries cannot be removed without them either.
    ASSERT_EQ(::chmod(Folder.Path().c_str(), 0555), 0);
    TPrivatProfile(Path, "Mem").WriteString("EditX19", NewPath);
    ::chmod(Folder.Path().c_str(), 0755);
    ExpectUnchanged();
#endif
}

// Places where no profile can be written, and paths that name no regular file.
struct TPlaceCase {
    std::string Name;
    // Gives the path to try, or an empty string when the place could not be made, which the test
    // turns into a failure.
    std::string (*Make)(const TTempFolder& folder);
};

void PrintTo(const TPlaceCase& place, std::ostream* out) {
    *out << place.Name;
}

// Not even root can create a file there, so this case needs no check of the user.
std::string InProc(const TTempFolder&) {
    return "/proc/disassembler-faults.INI";
}

// The parent folder does not exist and must not be created by the write; a new one would change
// the entry count.
std::string InMissingFolder(const TTempFolder& folder) {
    return folder.File("fehlt/decoder.INI").string();
}

std::string AFolder(const TTempFolder& folder) {
    return folder.Path().string();
}

// Nothing else opens this FIFO. An ordinary blocking open would wait for the other end, so profile
// code that did that would hang the test.
std::string AFifo(const TTempFolder& folder) {
    const std::string path = folder.File("decoder.INI").string();
    return TestSystem::MakeFifo(path) ? path : "";
}

std::string ADevice(const TTempFolder&) {
    return TestSystem::Device;
}

class ProfilePlace : public ::testing::TestWithParam<TPlaceCase> {};

// The write gives no error to look at, so its failure shows in two ways: the key still reads as
// the default, and the folder has no new entry.
TEST_P(ProfilePlace, ReadsTheDefaultAndWritesNothing) {
#ifdef _WIN32
    if (GetParam().Name == "in_proc")
        GTEST_SKIP() << TestSystem::NoProcFolder;
#endif
    if (GetParam().Name == "fifo" && !TestSystem::HasFifos)
        GTEST_SKIP() << TestSystem::NoFifos;
    TTempFolder folder;
    const std::string path = GetParam().Make(folder);
    ASSERT_FALSE(path.empty());
    // Counts afresh on each call. The number before the write is kept because it differs by case:
    // the FIFO is already an entry, while the other places leave the folder empty.
    const auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    };
    const auto before = entries();
    TPrivatProfile profile(path, "Mem");
    EXPECT_EQ(profile.ReadString("EditX19", "def"), "def");
    profile.WriteString("EditX19", NewPath);
    EXPECT_EQ(profile.ReadString("EditX19", "def"), "def");
    EXPECT_EQ(entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfilePlace,
                         ::testing::Values(TPlaceCase{"in_proc", InProc},
                                           TPlaceCase{"in_missing_folder", InMissingFolder},
                                           TPlaceCase{"folder", AFolder}, TPlaceCase{"fifo", AFifo},
                                           TPlaceCase{"device", ADevice}),
                         [](const ::testing::TestParamInfo<TPlaceCase>& info) { return info.param.Name; });

} // namespace
