// Puts arbitrary bytes into a profile file, then reads and writes random keys
// of random sections through TPrivatProfile. Each write must read back, leave
// every other line byte for byte and leave no temporary file behind; a write
// that could change other entries must leave the file as it was.

#include "FuzzParts.h"

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "IniFile.h"
#include "Privatprofile.h"
#include "ProfileEditCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int MaxOperations = 8;

const std::filesystem::path& Folder() {
    return TFuzzFolder::Path("profile-fuzz-");
}

// Returns false and leaves the text untouched when the file can't be opened, so for a missing file
// CheckWrite compares empty strings.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// Cuts the text at its first NUL: the four bytes a, b, NUL, c give "ab". CheckWrite expects only
// this part to reach the file.
std::string CString(const std::string& text) {
    return std::string(text.c_str());
}

// What a read of the value just written gives.
std::string ReadBack(const std::string& value) {
    std::string_view text = TIniFile::Trim(value);
    // Strips one pair of equal quotes, so ""x"" gives "x" with its inner pair; the size test keeps
    // a lone quote. The cut to 255 comes last, so the quotes don't count towards it.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return std::string(text.substr(0, 255));
}

std::size_t EntryCount() {
    return TFuzzFolder::EntryCount(Folder());
}

void CheckWrite(TPrivatProfile& profile, const std::string& key, const std::string& value) {
    const std::filesystem::path path = profile.GetFileName();
    std::string before;
    const bool existed = ReadFile(path, before);
    profile.WriteString(key, value);
    std::string after;
    const bool exists = ReadFile(path, after);
    // The profile is the folder's sole expected entry, so a leftover temporary file would raise
    // the count.
    FUZZ_CHECK(EntryCount() == (exists ? 1u : 0u));
    const std::string section = CString(profile.GetSection());
    // A refused write must not create a missing file either.
    if (!TIniFile::IsSafe(section, CString(key), CString(value))) {
        FUZZ_CHECK(exists == existed && after == before);
        return;
    }
    FUZZ_CHECK(exists);
    // Unchanged content passes here, as when the key already holds the value; the read below still
    // has to give that value.
    FUZZ_CHECK(after == before ||
               TProfileEditCheck::Check(before, after, section, CString(key), CString(value)));
    // With an empty default, a missing key would look like an empty value.
    FUZZ_CHECK(profile.ReadString(key, "\x01") == ReadBack(CString(value)));
}

void CheckRead(const TPrivatProfile& profile, const std::string& key, const std::string& def) {
    const std::filesystem::path path = profile.GetFileName();
    const bool existed = std::filesystem::exists(path);
    FUZZ_CHECK(profile.ReadString(key, def).size() <= 255);
    FUZZ_CHECK(std::filesystem::exists(path) == existed);
}

} // namespace

void FuzzProfile(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const std::filesystem::path path = Folder() / "profil.INI";
    // The folder outlives a single input, so the previous input's profile would otherwise still be
    // there.
    std::filesystem::remove(path);
    const std::uint8_t flags = input.TakeByte();
    const std::string content = input.TakeLongString();
    // Bit 0 set starts without a file. The temporary stream closes at the end of the statement,
    // before the profile is used.
    if ((flags & 1) == 0)
        std::ofstream(path, std::ios::binary) << content;
    TPrivatProfile profile(path.string(), input.TakeString());
    for (int i = 0; i < MaxOperations && !input.Empty(); ++i) {
        const std::uint8_t operation = input.TakeByte();
        // Taken in its own statement because the evaluation order of call arguments is
        // unspecified.
        const std::string first = input.TakeString();
        if (operation % 3 == 0)
            CheckWrite(profile, first, input.TakeString());
        else if (operation % 3 == 1)
            CheckRead(profile, first, input.TakeString());
        else
            profile.SetSection(first);
    }
}
