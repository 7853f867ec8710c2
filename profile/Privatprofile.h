#pragma once

#include "ProfileLocation.h"

#include <cstddef>
#include <string>
#include <string_view>

// One section of a private profile (INI) file, read and written by key in the
// manner of the Windows private profile functions (IniFile.h tells the format).
//
//   TPrivatProfile profile("", "Mem");          // the default file (ProfileLocation.h)
//   std::string path = profile.ReadString("EditX19", "");
//   profile.WriteString("EditX19", path);
//
// Every call goes to the file by name; nothing is cached. A read gives at most
// 255 characters (a long default too, and a default loses its trailing blanks);
// a missing file, section or key gives the default, and a read never creates
// the file. An empty value is stored as "key=" and reads back as "".
//
// A write creates the file, section and key as needed, replaces an earlier
// value and keeps every other byte of the file; the file is replaced as a whole
// (FileReplace.h). A write that fails, or whose section, key or value could
// change other entries (a line break, IniFile.h), changes nothing and gives
// false. Values are stored byte for byte; a string ends at its first NUL.
// The default file in the user's configuration folder gets its folder on the
// first write. A place with a seed (ProfileLocation.h) reads the seed while its
// own file is not there, and its first write starts from the seed's lines.
//
// A value longer than the read limit is kept in pieces: WritePieces stores it
// under key, key2, key3, ... each piece at most ReadLimit characters, and
// ReadPieces joins them again, going on while a piece has the full length (an
// empty piece ends a value whose length is a multiple of it). The value must
// have no blanks and no quotes, which the file would not keep at a piece's end.
class TPrivatProfile {
public:
    TPrivatProfile(const std::string& fileName, const std::string& section);
    TPrivatProfile(const TProfileLocation::TPlace& place, const std::string& section);

    static constexpr std::size_t ReadLimit = 255;

    void SetSection(const std::string& section);
    std::string ReadString(const std::string& key, const std::string& def) const;
    bool WriteString(const std::string& key, const std::string& value);
    std::string ReadPieces(const std::string& key) const;
    bool WritePieces(const std::string& key, const std::string& value);
    // Whether a value written comes back whole from a read: no line break, no blanks around it, no pair of
    // quotes enclosing it, within the read limit.
    static bool KeepsWhole(std::string_view value);

    const std::string& GetFileName() const { return FileName; }
    const std::string& GetSection() const { return Section; }

private:
    std::string FileName;
    std::string Section;
    bool MakesFolder = false; // the default file in the user's configuration folder
    std::string SeedFrom;
};
