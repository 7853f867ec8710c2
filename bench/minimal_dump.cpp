// The yardstick of bench/compare.sh: the least code that does the work of
// "x19list --dump FILE UserTexte" (read the file, find <UserSoftware>, take its
// Intel HEX records into a 512 KiB image, write the dump and the text table
// as UTF-8). No error reports; a bad record ends the section.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Both bounds are inclusive: 0x10000 bytes, dumped as 8192 rows of eight. Texts uses them only for
// where a text may start.
constexpr std::uint32_t First = 0x40000;
constexpr std::uint32_t Last = 0x4FFFF;
constexpr char Hex[] = "0123456789ABCDEF";
// Indexed by the Windows-1252 code minus 0x80, so 0x80 gives 0x20AC. The five codes without a
// character keep their own value, such as 0x81.
constexpr char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::vector<std::uint8_t> ReadAll(const char* path) {
    std::vector<std::uint8_t> bytes;
    const int fd = ::open(path, O_RDONLY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return bytes;
    // The size is taken once, so bytes added to the file during the read are left out. If reading
    // stops early, the resize to done cuts the vector to what arrived.
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    ssize_t n;
    while (done < bytes.size() && (n = ::read(fd, bytes.data() + done, bytes.size() - done)) > 0)
        done += static_cast<std::size_t>(n);
    bytes.resize(done);
    ::close(fd);
    return bytes;
}

int Nibble(std::uint8_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Expects a line without its line ending. The image is written only after the checks on the record
// have passed. base carries over from one record to the next, and false makes Build end the
// section.
bool Record(const std::uint8_t* p, std::size_t len, std::uint8_t* image, std::uint32_t& base, bool& end) {
    std::uint8_t bytes[261];
    // Eleven characters are the shortest record: the colon and ten digits for count, offset (two
    // bytes), type and checksum. The upper bound keeps the loop below inside bytes.
    if (len < 11 || p[0] != ':' || (len - 1) % 2 != 0 || (len - 1) / 2 > sizeof bytes)
        return false;
    std::uint8_t sum = 0;
    const std::size_t n = (len - 1) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const int hi = Nibble(p[1 + 2 * i]), lo = Nibble(p[2 + 2 * i]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i] = static_cast<std::uint8_t>(hi << 4 | lo);
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
    }
    if (sum != 0xFF || n != bytes[0] + 5u)
        return false;
    const std::uint32_t offset = static_cast<std::uint32_t>(bytes[1] << 8 | bytes[2]);
    switch (bytes[3]) {
    case 0x00:
        // base can reach 0xFFFF0, beyond the image, so the end is checked before the copy. A
        // record may end exactly at the limit: 0x70000 + 0xFFF0 + 16 = 0x80000.
        if (base + offset + bytes[0] > 0x80000)
            return false;
        std::memcpy(image + base + offset, bytes + 4, bytes[0]);
        return true;
    case 0x01:
        end = true;
        return true;
    case 0x02:
        // The value counts units of 16 bytes: 0x40 and 0x00 give 0x4000, shifted to 0x40000. Later
        // data records add their offset to it.
        base = static_cast<std::uint32_t>(bytes[4] << 8 | bytes[5]) << 4;
        return true;
    default:
        return false;
    }
}

void Build(const std::vector<std::uint8_t>& file, std::uint8_t* image) {
    const std::uint8_t* p = file.data();
    const std::uint8_t* const stop = p + file.size();
    bool inSection = false, end = false;
    std::uint32_t base = 0;
    while (p < stop && !end) {
        const std::uint8_t* lf = static_cast<const std::uint8_t*>(std::memchr(p, '\n', stop - p));
        const std::uint8_t* lineEnd = lf ? lf : stop;
        std::size_t len = static_cast<std::size_t>(lineEnd - p);
        if (len > 0 && p[len - 1] == '\r')
            --len;
        // The opening line itself is not parsed as a record. After it, empty lines are passed
        // over, and a failed record stops the reading but keeps the bytes already copied.
        if (!inSection)
            inSection = len == 14 && std::memcmp(p, "<UserSoftware>", 14) == 0;
        else if (len > 0 && p[0] == '<')
            end = true;
        else if (len > 0 && !Record(p, len, image, base, end))
            end = true;
        p = lineEnd + 1;
    }
}

class Out {
public:
    ~Out() { Flush(); }
    void Raw(const char* s, std::size_t n) {
        std::memcpy(Buffer + Used, s, n);
        Used += n;
    }
    // Writes one Windows-1252 byte as one to three bytes of UTF-8: 0xAC becomes C2 AC, and 0x80
    // becomes U+20AC, E2 82 AC.
    void Text(std::uint8_t c) {
        if (c < 0x80) {
            Buffer[Used++] = static_cast<char>(c);
            return;
        }
        const char16_t u = c >= 0xA0 ? c : High[c - 0x80];
        if (u < 0x800) {
            Buffer[Used++] = static_cast<char>(0xC0 | u >> 6);
        } else {
            Buffer[Used++] = static_cast<char>(0xE0 | u >> 12);
            Buffer[Used++] = static_cast<char>(0x80 | (u >> 6 & 0x3F));
        }
        Buffer[Used++] = static_cast<char>(0x80 | (u & 0x3F));
    }
    std::size_t Mark() const { return Used; }
    // A mark holds only within its line, because EndLine may flush and set Used back to 0.
    void Rewind(std::size_t mark) { Used = mark; }
    // A text line has no length bound; flush only between lines, with room for a long one.
    void EndLine() {
        Buffer[Used++] = '\n';
        if (Used >= Block)
            Flush();
    }
    void Flush() {
        std::size_t done = 0;
        while (done < Used) {
            const ssize_t n = ::write(1, Buffer + done, Used - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        Used = 0;
    }

private:
    static constexpr std::size_t Block = 1 << 16;
    // A line starts with Used below Block, and the rest has room for three bytes for each byte of
    // the image. That is why Raw and Text check no bounds.
    char Buffer[Block + 3 * 0x80000];
    std::size_t Used = 0;
};

void Address(Out& out, std::uint32_t a) {
    const char digits[6] = {Hex[a >> 20 & 0xF], Hex[a >> 16 & 0xF], Hex[a >> 12 & 0xF],
                            Hex[a >> 8 & 0xF],  Hex[a >> 4 & 0xF],  Hex[a & 0xF]};
    out.Raw(digits, 6);
}

void Dump(Out& out, const std::uint8_t* image) {
    out.Raw("User-Texte", 10);
    out.EndLine();
    for (std::uint32_t a = First; a <= Last; a += 8) {
        Address(out, a);
        out.Raw(":", 1);
        for (std::uint32_t i = 0; i < 8; ++i) {
            const char field[3] = {' ', Hex[image[a + i] >> 4], Hex[image[a + i] & 0xF]};
            out.Raw(field, 3);
        }
        out.EndLine();
    }
    out.EndLine();
}

void Texts(Out& out, const std::uint8_t* image) {
    out.Raw("User-Texte ('\xC2\xAC' = <SPACE>)", 27);
    out.EndLine();
    std::uint32_t a = First;
    while (a < Last) {
        const std::size_t mark = out.Mark();
        Address(out, a);
        out.Raw(": ", 2);
        bool any = false;
        std::uint8_t c = 0;
        // The terminator is consumed too, so the next text starts right after it: 41 00 at 0x40000
        // gives "040000: A" and goes on at 0x40002. A text begun before Last may run on to the end
        // of the image.
        while (a < 0x80000 && (c = image[a++]) != 0x00 && c != 0xFF) {
            out.Text(c == 0x20 ? 0xAC : c);
            any = true;
        }
        if (any || c == 0x00)
            out.EndLine();
        else
            out.Rewind(mark); // an empty text ended by 0xFF writes no line
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: minimal_dump FILE\n");
        return 64;
    }
    const std::vector<std::uint8_t> file = ReadAll(argv[1]);
    // Bytes that no record writes stay 0xFF, which Texts takes as the end of a text, so unwritten
    // stretches give no text lines.
    std::vector<std::uint8_t> image(0x80000, 0xFF);
    Build(file, image.data());
    // Static because the buffer of about 1.6 MB is large for a stack. The destructor writes the
    // remaining output when the program exits.
    static Out out;
    Dump(out, image.data());
    Texts(out, image.data());
    return 0;
}
