/*
 * Checks how the window's settings travel between memory and the profile. A case reads the
 * settings from a prepared file, changes some fields and writes them back, then compares the whole
 * file. Write adds a key for a switched-on flag but leaves an absent one out while it is off, so
 * an untouched profile stays the same. The checksum choice is saved by a separate call.
 */
#include "WindowSettings.h"
#include "Privatprofile.h"
#include "TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// The texts are strings and not plain pointers because several are joined from Plain and further
// lines. Change edits the settings between reading and writing.
struct TWriteCase {
    const char* Name;
    std::string Before;
    std::function<void(TWindowSettings&)> Change;
    std::string After;
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of
// TWriteCase. Without it a case would be printed as raw bytes.
void PrintTo(const TWriteCase& writeCase, std::ostream* out) {
    *out << writeCase.Name;
}

class WindowSettingsWrite : public testing::TestWithParam<TWriteCase> {
protected:
    TTempFolder Temp;
};

// The settings read from the profile, changed, and written back.
TEST_P(WindowSettingsWrite, WritesOnlyWhatWasEverSet) {
    const std::string path = Temp.Write("Disassembler.INI", GetParam().Before);
    TPrivatProfile profile(path, TWindowSettings::Section);
    // Read comes before the change so that fields the case leaves alone carry the file's own
    // values into Write.
    TWindowSettings settings = TWindowSettings::Read(profile);
    GetParam().Change(settings);
    settings.Write(profile);
    EXPECT_EQ(TTempFolder::Read(path), GetParam().After);
}

// Holds nothing but the path key. New keys join the end of the section, so the expected texts can
// be built by appending to it.
const std::string Plain = "[Mem]\r\nEditX19=a.x19\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSettingsWrite,
    testing::Values(
        TWriteCase{"NothingSetLeavesTheProfile", Plain, [](TWindowSettings&) {}, Plain},
        TWriteCase{"ThePathIsAlwaysWritten", Plain, [](TWindowSettings& s) { s.InputText = "b.x19"; },
                   "[Mem]\r\nEditX19=b.x19\r\n"},
        TWriteCase{"EveryFlagOnInTableOrder", Plain,
                   [](TWindowSettings& s) {
                       // The expected text fixes the order in the file: EditX19Pfad comes before
                       // the six flags, although it is set after them here.
                       s.SaveWindows1252 = s.Follow = s.Values = s.Gaps = s.Chars = s.Squeeze = true;
                       s.InputBytes = "a%E4.x19";
                   },
                   Plain + "EditX19Pfad=a%E4.x19\r\nAnsichtZusammenfassen=1\r\nAnsichtZeichen=1\r\n"
                           "AnsichtUngeschrieben=1\r\nAnsichtWerte=1\r\nAnsichtVerfolgen=1\r\n"
                           "SpeichernWindows1252=1\r\n"},
        TWriteCase{"AKeyOnceWrittenIsWrittenOff",
                   Plain + "AnsichtZeichen=1\r\nEditX19Pfad=x\r\nSpeichernWindows1252=1\r\n",
                   [](TWindowSettings& s) {
                       // Once a key is in the file, switching it off must write 0 or an empty
                       // value. Leaving the line alone would bring the old setting back on the
                       // next read.
                       s.Chars = s.SaveWindows1252 = false;
                       s.InputBytes.clear();
                   },
                   Plain + "AnsichtZeichen=0\r\nEditX19Pfad=\r\nSpeichernWindows1252=0\r\n"},
        TWriteCase{"TheChecksumWaitsForItsOwnWrite", Plain,
                   [](TWindowSettings& s) { s.Checksum = "CRC-16/XMODEM"; }, Plain}),
    [](const testing::TestParamInfo<TWriteCase>& info) { return std::string(info.param.Name); });

TEST(WindowSettings, ReadsEachKeyWithItsDefault) {
    TTempFolder temp;
    const std::string path =
        temp.Write("Disassembler.INI", "[Mem]\r\nEditX19=c.x19\r\nAnsichtWerte=1\r\nAnsichtZeichen=ja\r\n"
                                       "Pruefsumme=Adler-32\r\n");
    const TWindowSettings read = TWindowSettings::Read(TPrivatProfile(path, TWindowSettings::Section));
    EXPECT_EQ(read.InputText, "c.x19");
    // The byte form of the path is missing in this file and reads as empty; it is not filled from
    // EditX19.
    EXPECT_EQ(read.InputBytes, "");
    EXPECT_TRUE(read.Values);
    EXPECT_FALSE(read.Chars); // only "1" is on
    EXPECT_FALSE(read.Squeeze);
    EXPECT_EQ(read.Checksum, "Adler-32");
    // This file does not exist, so the settings consist of defaults: CRC-32 for the checksum and
    // an empty path.
    const TWindowSettings fresh = TWindowSettings::Read(TPrivatProfile(temp.File("neu.INI").string(), "Mem"));
    EXPECT_EQ(fresh.Checksum, "CRC-32");
    EXPECT_EQ(fresh.InputText, "");
}

TEST(WindowSettings, TheChecksumIsWrittenWhenChosen) {
    TTempFolder temp;
    const std::string path = temp.Write("Disassembler.INI", Plain);
    TPrivatProfile profile(path, TWindowSettings::Section);
    // The key is written even though CRC-32 is also the default, so an explicit choice is recorded
    // in the file.
    TWindowSettings::WriteChecksum(profile, "CRC-32");
    EXPECT_EQ(TTempFolder::Read(path), Plain + "Pruefsumme=CRC-32\r\n");
}

} // namespace
