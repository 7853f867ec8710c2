// Splits arbitrary path bytes and checks that every part and result stays
// inside its buffer and that the parts, when none was cut, put the path back
// together.

#include "FuzzParts.h"

#include "Dateiname.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t PathMax = 260;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

void CheckParts(const TDateiName& parts, const std::string& path) {
    // Each limit is the size of the part's buffer, terminator included. A result equal to the
    // limit would mean no terminator was found, so the check below also proves that each part ends
    // inside its buffer.
    const std::size_t drive = ::strnlen(parts.Drive(), 3);
    const std::size_t dir = ::strnlen(parts.Dir(), 256);
    const std::size_t name = ::strnlen(parts.Name(), 256);
    const std::size_t ext = ::strnlen(parts.Ext(), 256);
    FUZZ_CHECK(drive <= 2 && dir <= 255 && name <= 255 && ext <= 255);

    // The expected path stops at the first zero byte, then at PathMax characters, since the input
    // may hold both zeros and longer text.
    const std::string text = std::string(path.c_str()).substr(0, PathMax);
    // Only the colon in second place decides, whatever comes before it; a drive of length 1 fails
    // for such a path.
    FUZZ_CHECK((drive == 2) == (text.size() >= 2 && text[1] == ':'));
    for (std::size_t i = 0; i < name; ++i)
        FUZZ_CHECK(!IsSeparator(parts.Name()[i]));
    FUZZ_CHECK(ext == 0 || parts.Ext()[0] == '.');
    // Only the last dot starts the extension: "a.tar.gz" must give ".gz", with "a.tar" left as the
    // name.
    for (std::size_t i = 1; i < ext; ++i)
        FUZZ_CHECK(!IsSeparator(parts.Ext()[i]) && parts.Ext()[i] != '.');
    // A part of 255 characters may have been cut, so the parts are joined only when all three are
    // shorter.
    if (dir < 255 && name < 255 && ext < 255) {
        const std::string joined = std::string(parts.Drive()) + parts.Dir() + parts.Name() + parts.Ext();
        FUZZ_CHECK(joined == text);
    }
}

void CheckResults(const TDateiName& parts, const std::string& ext) {
    const std::string dir = parts.GetDir();
    const std::string fileName = parts.GetFileName();
    const std::string replaced = parts.ReplaceExt(ext);
    FUZZ_CHECK(dir.size() <= 255 && fileName.size() <= 255 && replaced.size() <= 259);
    // Drive and directory can reach 2 + 255 = 257 characters together, so the expected text is cut
    // to 255 as well.
    FUZZ_CHECK(dir == (std::string(parts.Drive()) + parts.Dir()).substr(0, 255));
    FUZZ_CHECK(fileName == (std::string(parts.Name()) + parts.Ext()).substr(0, 255));
    // The extension comes from raw input and may contain zero bytes, which must not get into the
    // result.
    FUZZ_CHECK(replaced.find('\0') == std::string::npos);
}

} // namespace

void FuzzDateiname(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    // The extension has to be taken first, because TakeRest leaves nothing behind it.
    const std::string ext = input.TakeString();
    const std::string path = input.TakeRest();
    const TDateiName parts(path);
    CheckParts(parts, path);
    CheckResults(parts, ext);
}
