/*
 * Has x19list draw memory areas as pictures and checks the pixels, the refusals and the usage
 * errors. The fixture writes an input of reproducible pseudo-random bytes with a known gap. Decode
 * turns a PNG into RGB values and TextPixels turns the characters of the text form into the same
 * colours, so the two outputs of one set of parameters can be compared directly. The remaining
 * tests check that a refusal gives its exact reason and leaves no picture behind.
 */
#include "ChildProcess.h"
#include "CompilerOutput.h"
#include "TempFolder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

// X19LIST and EXAMPLE_FILE come from the build. x19list's PNGs are read back by stb_image's
// decoder; tests/cli/picture-peers.py holds them against ImageMagick's and PIL's renderings.

namespace {

namespace fs = std::filesystem;

using TRgb = std::array<std::uint8_t, 3>;

// Pixels runs row by row from the top, so the pixel at x, y is at y * Width + x.
struct TDecoded {
    int Width = 0;
    int Height = 0;
    std::vector<TRgb> Pixels;
};

TDecoded Decode(const std::string& png) {
    TDecoded decoded;
    int channels = 0;
    // The final 3 asks for RGB whatever channels the file has, so the loop below can step by three
    // bytes. The buffer belongs to stb_image and goes back through stbi_image_free on every
    // return.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &decoded.Width, &decoded.Height, &channels, 3),
        stbi_image_free);
    if (data == nullptr)
        return decoded;
    for (int i = 0; i < decoded.Width * decoded.Height; ++i)
        decoded.Pixels.push_back({data.get()[3 * i], data.get()[3 * i + 1], data.get()[3 * i + 2]});
    return decoded;
}

// The text form's pixel rows as colours, the title lines left out, each row as wide as the widest.
std::vector<std::vector<TRgb>> TextPixels(const std::string& text, unsigned bpp) {
    // Eight bits take two hex digits per pixel; 1, 2 and 4 bits fit in one character.
    const unsigned digits = bpp == 8 ? 2 : 1;
    const unsigned max = (1U << bpp) - 1;
    std::vector<std::vector<TRgb>> rows;
    std::size_t widest = 0;
    // The text must end in a newline: at moves to the character after the one found, which is how
    // the loop reaches the end.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        // A pixel row cannot be mistaken for a title, since none of the cell characters handled
        // below is an equals sign.
        if (line.rfind("= ", 0) == 0)
            continue;
        std::vector<TRgb> row;
        for (std::size_t i = 0; i + digits <= line.size(); i += digits) {
            const std::string cell = line.substr(i, digits);
            // Blank and unwritten cells are known by their first character, which works for one
            // and two digits alike. The tests for # and . compare the whole cell and so match
            // one-character cells.
            if (cell[0] == ' ')
                row.push_back({176, 196, 222});
            else if (cell[0] == '-')
                row.push_back({255, 0, 255});
            else if (cell == "#")
                row.push_back({0, 0, 0});
            else if (cell == ".")
                row.push_back({255, 255, 255});
            else {
                // Zero is white and the largest value black. With 2 bits, 1 gives 255 - 1 * 255 /
                // 3 = 170; with 8 bits, 40 gives 255 - 64 = 191. Multiplying before dividing keeps
                // the integer division from cutting every value below max to 0.
                const auto grey = static_cast<std::uint8_t>(255 - std::stoul(cell, nullptr, 16) * 255 / max);
                row.push_back({grey, grey, grey});
            }
        }
        widest = std::max(widest, row.size());
        rows.push_back(row);
    }
    // Parts drawn one below the other can differ in width. The filler is the colour used for a
    // space, so short rows match the background of the PNG.
    for (std::vector<TRgb>& row : rows)
        row.resize(widest, TRgb{176, 196, 222});
    return rows;
}

class X19listPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The standard fixes the output of mt19937 for a given seed, so the bytes are the same in
        // every run and on every platform.
        std::mt19937 random(34);
        // 3000 bytes from 50000 end at 50BB7, the range used below. Offsets 1000 to 1099 are left
        // out of the records, which makes 503E8 to 5044B the gap.
        std::vector<std::uint8_t> bytes(3000);
        for (std::uint8_t& b : bytes)
            b = static_cast<std::uint8_t>(random());
        // Bitmaps1 written but for a hole of 100 bytes; a font in the character table.
        Fixture = Folder.Write("fixture.x19",
                               CompilerOutput::File({{0x20200, CompilerOutput::Bytes(2048, 0x3C)},
                                                     {0x50000, {bytes.begin(), bytes.begin() + 1000}},
                                                     {0x50000 + 1100, {bytes.begin() + 1100, bytes.end()}}}));
        fs::create_directory(Folder.Path() / "run");
    }

    TProcessResult X19list(const std::vector<std::string>& args) {
        return RunProcess(X19LIST, args, Folder.Path() / "run");
    }

    TTempFolder Folder;
    std::string Fixture;
};

// The PNG and the text form of the same parameters agree pixel for pixel, several parts one below the other.
TEST_F(X19listPictureTest, PngAndTextAgreePixelForPixel) {
    // The number is the bits per pixel that TextPixels needs to read the text form; it must match
    // what the spec asks for, which is 1 for the presets.
    const std::pair<const char*, unsigned> specs[] = {
        {"bitmap", 1},
        {"bitmap,width=9,bits=lsb,invert", 1},
        {"bpp=2,width=7", 2},
        {"bpp=4,width=127,bits=lsb,stride=70", 4},
        {"bpp=8,width=33,scale=2", 8},
        {"lcd128x64", 1},
        {"font8x8,skip=1,glyph-stride=9,columns=5", 1},
        {"font5x8,scale=3", 1},
    };
    for (const auto& [spec, bpp] : specs) {
        SCOPED_TRACE(spec);
        // A named area, a range by its ends and a range by its length. The last starts 8 bytes
        // before the gap and runs beyond it, so it mixes written and unwritten bytes.
        const std::vector<std::string> operands{Fixture, "CharTab", "50000-50BB7", "503E0+0x100"};
        const std::string png = (Folder.Path() / "out.png").string();
        std::vector<std::string> args{std::string("--picture=") + spec, "-o", png};
        args.insert(args.end(), operands.begin(), operands.end());
        const TProcessResult written = X19list(args);
        ASSERT_EQ(written.Status, 0) << written.Err;
        EXPECT_EQ(written.Out, "");
        // The same operands without -o: the text form is read from standard output.
        args = {std::string("--picture=") + spec, "--picture-format=text"};
        args.insert(args.end(), operands.begin(), operands.end());
        const TProcessResult text = X19list(args);
        ASSERT_EQ(text.Status, 0) << text.Err;
        const TDecoded decoded = Decode(TTempFolder::Read(png));
        const std::vector<std::vector<TRgb>> rows = TextPixels(text.Out, bpp);
        // Both sizes have to agree before the loops, whose indexes into rows rely on them.
        ASSERT_EQ(decoded.Height, static_cast<int>(rows.size()));
        ASSERT_EQ(decoded.Width, static_cast<int>(rows.front().size()));
        for (int y = 0; y < decoded.Height; ++y)
            for (int x = 0; x < decoded.Width; ++x)
                ASSERT_EQ(decoded.Pixels[static_cast<std::size_t>(y * decoded.Width + x)],
                          rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                    << x << "," << y;
        // TextPixels drops the titles, so they are checked here. The first opens the text, the
        // others follow a newline, and 503E0+0x100 must appear with its last address, 0504DF.
        EXPECT_EQ(text.Out.rfind("= CharTab 020200-0209FF, ", 0), 0u);
        EXPECT_NE(text.Out.find("\n= 050000-050BB7, "), std::string::npos);
        EXPECT_NE(text.Out.find("\n= 0503E0-0504DF, "), std::string::npos);
    }
}

// The hole that no record wrote is magenta, the bytes around it are not.
TEST_F(X19listPictureTest, UnwrittenBytesAreMagenta) {
    // At 8 bits and width 100 a row shows 100 bytes, so the gap at offsets 1000 to 1099 is exactly
    // row 10.
    const TProcessResult r =
        X19list({"--picture=bpp=8,width=100", "--picture-format=text", Fixture, "Bitmaps1"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::vector<TRgb>> rows = TextPixels(r.Out, 8);
    const TRgb magenta{255, 0, 255};
    // Thirteen rows cover offsets 0 to 1299, enough to see written bytes on both sides of the gap.
    for (std::size_t y = 0; y < 13; ++y)
        for (std::size_t x = 0; x < 100; ++x)
            EXPECT_EQ(rows[y][x] == magenta, y == 10) << x << "," << y;
    EXPECT_EQ(rows.back()[0], magenta) << "the area's last bytes were not written either";
}

// Refused with the reason, nothing written: a picture over its size, an area without bytes, a
// failed build, a PNG to a terminal.
TEST_F(X19listPictureTest, RefusedPicturesWriteNothing) {
    const std::string out = (Folder.Path() / "never.png").string();
    struct TCase {
        std::vector<std::string> Args;
        std::string Err;
    };
    std::string bad = TTempFolder::Read(Fixture);
    // Finds the first line starting with a colon after the <UserSoftware> mark; adding 2 steps
    // over the line break to the colon itself.
    const std::size_t record = bad.find("\r\n:", bad.find("<UserSoftware>")) + 2;
    // Flips the lowest bit of the record's last character, such as 0 to 1. The length stays the
    // same, so the rest of the file does not move.
    bad[bad.find('\r', record) - 1] ^= 1;
    const std::string badFile = Folder.Write("bad.x19", bad);
    // In the first case 256 pixels of one bit make 32 bytes a row, and 2048 rows make 65536 bytes.
    // Scaled by 16 that is 4096 x 32768 = 134217728 pixels, eight times the limit.
    const TCase cases[] = {
        {{"--picture=bitmap,width=256,scale=16", "-o", out, Fixture, "Bitmaps1"},
         "x19list: --picture: the picture would be 256 x 2048 pixels at scale=16 (4096 x 32768), over "
         "16777216 "
         "pixels: lower scale, width or stride, or ask fewer bytes; no picture drawn\n"},
        {{"--picture=bitmap", "-o", out, Fixture, "Texte5"},
         "x19list: --picture: Texte5 has no area: no bytes to draw; no picture drawn\n"},
        {{"--picture=bitmap", "-o", out, badFile, "Bitmaps1"},
         "x19list: the build stopped at a bad record; no picture drawn\n"},
    };
    for (const TCase& c : cases) {
        const TProcessResult r = X19list(c.Args);
        EXPECT_EQ(r.Status, 2);
        // Compares from the last message on, so earlier messages of the same run do not matter;
        // without any prefix the whole text is compared.
        const std::size_t line = r.Err.rfind("x19list: ");
        EXPECT_EQ(r.Err.substr(line == std::string::npos ? 0 : line), c.Err);
        // The cases share this path, so a file made by one would also fail those after it.
        EXPECT_FALSE(fs::exists(out));
    }
#ifndef _WIN32
    // Comes after the table, so a skip here leaves the cases above already checked.
    if (RunProcess("/bin/sh", {"-c", "command -v script"}, Folder.Path()).Status != 0)
        GTEST_SKIP() << "script (util-linux) is not installed";
    // script gives x19list a terminal as standard output. The program is $0 and the fixture $1 of
    // the outer shell; \$? passes through it unexpanded, so the inner shell prints x19list's own
    // status.
    const TProcessResult terminal =
        RunProcess("/bin/sh",
                   {"-c", "script -qec \"$0 --picture=bitmap $1 Bitmaps1; echo status=\\$?\" /dev/null",
                    X19LIST, Fixture},
                   Folder.Path() / "run");
    EXPECT_NE(terminal.Out.find("binary output is not written to a terminal"), std::string::npos)
        << terminal.Out;
    EXPECT_NE(terminal.Out.find("status=2"), std::string::npos) << terminal.Out;
    // Every PNG file has these letters in its signature, so their absence shows that no picture
    // reached the terminal.
    EXPECT_EQ(terminal.Out.find("PNG"), std::string::npos);
#endif
}

// Error is the first line of the message without the leading program name, which the test adds.
struct TUsageCase {
    const char* Name;
    std::vector<std::string> Args;
    std::string Error;
};

class PictureUsageTest : public X19listPictureTest, public ::testing::WithParamInterface<TUsageCase> {};

// Bad usage exits with 64, unlike the 2 of a picture refused above. Text after the first line of
// the message is left unchecked.
TEST_P(PictureUsageTest, IsRefusedWithItsReason) {
    const TProcessResult r = X19list(GetParam().Args);
    EXPECT_EQ(r.Status, 64);
    EXPECT_EQ(r.Err.substr(0, r.Err.find('\n')), "x19list: " + GetParam().Error);
    EXPECT_EQ(r.Out, "");
}

// The rows name EXAMPLE_FILE because the table is built before any fixture object, and so before
// Fixture has a path.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureUsageTest,
    ::testing::Values(
        TUsageCase{
            "WithoutParameters",
            {"--picture", EXAMPLE_FILE, "CharTab"},
            "--picture needs parameters: --picture=PRESET or --picture=key=value,... (x19list --help lists "
            "them)"},
        TUsageCase{"BadParameter",
                   {"--picture=font8x8,bpp=3", EXAMPLE_FILE, "CharTab"},
                   "--picture: the picture parameter bpp must be 1, 2, 4 or 8 (bpp=3)"},
        TUsageCase{"UnknownFormat",
                   {"--picture=bitmap", "--picture-format=gif", EXAMPLE_FILE, "1"},
                   "unknown picture format 'gif' (png, text)"},
        TUsageCase{"FormatWithoutPicture",
                   {"--picture-format=text", EXAMPLE_FILE, "1"},
                   "a listing does not take --picture-format"},
        TUsageCase{"PictureAndExport",
                   {"--picture=bitmap", "--export=bin", EXAMPLE_FILE, "1"},
                   "--export does not take --picture"},
        TUsageCase{"PictureWithDump",
                   {"--picture=bitmap", "--dump", EXAMPLE_FILE, "1"},
                   "--picture does not take --dump"},
        TUsageCase{"WithoutArea",
                   {"--picture=bitmap", EXAMPLE_FILE},
                   "--picture needs an AREA or RANGE after FILE"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
