/*
 * Builds pictures from a parameter text and parts of bytes, and checks their pixels, origins, size
 * limit and text form. Part and Make prepare the input, and Rows turns the rendered RGB bytes into
 * characters that can be compared with drawings. A pixel can be had in two ways, from Render as
 * colour bytes and from At with ColourOf, and the tests hold the two to the same answer. Random
 * rectangles are compared with one rendering of the whole picture, which serves as the reference.
 */
#include "Picture.h"
#include "PictureText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Marks all bytes as written; a test that needs gaps clears entries of Written afterwards. The
// marks are sized before bytes is moved from, or there would be none.
TPicturePart Part(std::vector<std::uint8_t> bytes, std::uint32_t first = 0x50000, std::string name = "Part") {
    TPicturePart part;
    part.Name = std::move(name);
    part.First = first;
    part.Written.assign(bytes.size(), 1);
    part.Bytes = std::move(bytes);
    return part;
}

// Uses EXPECT_TRUE because a failing ASSERT_TRUE returns without a value, which a function
// returning a picture cannot do.
TPicture Make(const char* text, std::vector<TPicturePart> parts) {
    TPictureSpec spec;
    std::string why;
    EXPECT_TRUE(TPictureSpec::Parse(text, spec, why)) << why;
    TPicture picture;
    EXPECT_TRUE(TPicture::Make(spec, std::move(parts), picture, why)) << why;
    return picture;
}

// Takes the three bytes of one pixel. At 1 bpp a set bit is black and becomes #, a clear one is
// white and becomes a dot, unless invert swaps them. A colour outside these four, such as a grey
// from more bits a pixel, becomes a question mark.
char Symbol(const std::uint8_t* rgb) {
    const TPicture::TColour colour{rgb[0], rgb[1], rgb[2]};
    if (colour == TPicture::Unwritten)
        return '-';
    if (colour == TPicture::Blank)
        return ' ';
    if (colour == TPicture::TColour{0, 0, 0})
        return '#';
    if (colour == TPicture::TColour{255, 255, 255})
        return '.';
    return '?';
}

// The whole picture rendered, one character a pixel.
std::vector<std::string> Rows(const TPicture& picture) {
    // Three bytes a pixel with no padding between rows, which is why the row distance given to
    // Render is 3 times the width. The size is widened before multiplying so that it is not
    // computed in unsigned int.
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(picture.Width()) * picture.Height());
    picture.Render({0, 0, picture.Width(), picture.Height()}, rgb.data(), 3 * picture.Width());
    std::vector<std::string> rows;
    for (unsigned y = 0; y < picture.Height(); ++y) {
        std::string row;
        for (unsigned x = 0; x < picture.Width(); ++x)
            row += Symbol(rgb.data() + 3 * (static_cast<std::size_t>(y) * picture.Width() + x));
        rows.push_back(row);
    }
    return rows;
}

struct TCase {
    const char* Name;
    const char* Spec;
    std::vector<std::uint8_t> Bytes;
    std::vector<std::string> Expected;
};

// Small hand-made pictures of each packing, drawn by hand from the bytes.
TEST(Picture, HandMadeCasesOfEachPacking) {
    // A row of 127 pixels takes 16 bytes. Pixel 126 lies in byte 126 / 8 = 15, six places below
    // the top bit, and 0x80 >> 6 is 0x02.
    std::vector<std::uint8_t> lastPixel(16, 0);
    lastPixel[15] = 0x02;
    // With width=4,stride=2 the bytes 0x90 and 0x60 give 1001 and 0110, and the 0xFF between them
    // is padding that must not show. Pixels whose byte lies past the end of the part are blank,
    // not white: with glyph=2x2,columns=2 three bytes fill the first glyph and the upper row of
    // the second, so its lower row stays blank. With glyph-stride=3 and skip=1 each glyph starts
    // three bytes after the last and passes over its first byte. Neighbouring glyphs are set apart
    // by one blank pixel.
    const TCase cases[] = {
        {"pages lsb: 0x01 at offset 0 is (0,0)",
         "layout=pages,bits=lsb,width=2",
         {0x01, 0x80},
         {"#.", "..", "..", "..", "..", "..", "..", ".#"}},
        {"pages lsb: offset width starts row 8",
         "layout=pages,bits=lsb,width=2",
         {0x00, 0x00, 0x01, 0x02},
         {"..", "..", "..", "..", "..", "..", "..", "..", "#.", ".#", "..", "..", "..", "..", "..", ".."}},
        {"pages msb: 0x80 is the topmost",
         "layout=pages,width=1",
         {0x81},
         {"#", ".", ".", ".", ".", ".", ".", "#"}},
        {"pages, 2 bpp: four rows a page", "layout=pages,bpp=2,width=1", {0xC0}, {"#", ".", ".", "."}},
        {"width 9, msb", "width=9", {0x80, 0x80, 0x00, 0x80}, {"#.......#", "........#"}},
        {"width 7, lsb", "width=7,bits=lsb", {0x01, 0x40}, {"#......", "......#"}},
        {"width 7, the eighth bit is not drawn", "width=7", {0x01}, {"......."}},
        {"width 1", "width=1", {0x80, 0x7F, 0x80}, {"#", ".", "#"}},
        {"width 127: the last pixel is bit 1 of byte 15",
         "width=127",
         lastPixel,
         {std::string(126, '.') + "#"}},
        {"stride over the row's bytes", "width=4,stride=2", {0x90, 0xFF, 0x60}, {"#..#", ".##."}},
        {"the last partial row as far as its bytes go",
         "width=16",
         {0xFF, 0xFF, 0xAA},
         {"################", "#.#.#.#.        "}},
        {"invert", "width=4,invert", {0xA0}, {".#.#"}},
        {"glyphs with a gap, the last partial one",
         "glyph=2x2,columns=2",
         {0x80, 0x40, 0xC0},
         {"#. ##", ".#   "}},
        {"glyphs: skip and glyph-stride",
         "glyph=2x2,skip=1,glyph-stride=3",
         {0x41, 0x80, 0x40, 0x42, 0xC0, 0x00},
         {"#. ##", ".# .."}},
        {"glyph rows with a gap row", "glyph=1x1,columns=2", {0x80, 0x00, 0x80}, {"# .", "   ", "#  "}},
        {"glyphs in pages",
         "glyph=2x9,layout=pages,bits=lsb",
         {0x01, 0x80, 0x01, 0x00},
         {"#.", "..", "..", "..", "..", "..", "..", ".#", "#."}},
        {"font5x8: 5 of each byte's 8 bits",
         "font5x8,columns=1",
         {0xF8, 0x07, 0, 0, 0, 0, 0, 0},
         {"#####", ".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPicture picture = Make(c.Spec, {Part(c.Bytes)});
        EXPECT_EQ(Rows(picture), c.Expected);
    }
}

// The rows of a picture of width x height clear pixels with the given ones set.
std::vector<std::string> Dots(unsigned width, unsigned height,
                              std::initializer_list<std::pair<unsigned, unsigned>> set) {
    // The pairs are x first, then y, while the strings are indexed by row first.
    std::vector<std::string> rows(height, std::string(width, '.'));
    for (const auto& [x, y] : set)
        rows[y][x] = '#';
    return rows;
}

// Pages and glyphs of the widths that are not a multiple of 8 (and of 1 and 127): where a byte's
// bits land, where the next page or glyph row starts.
TEST(Picture, PagesAndGlyphsOfOddWidths) {
    // Two pages of 127 bytes, one byte a column. Read from the lowest bit, byte 0 sets (0,0), byte
    // 126 with its top bit sets (126,7), and byte 127 opens the second page, where bit 1 is row 8
    // + 1 = 9.
    std::vector<std::uint8_t> page127(2 * 127, 0);
    page127[0] = 0x01;
    page127[126] = 0x80;
    page127[127] = 0x02;
    // Two rows of 16 bytes: byte 15 holds the last pixel of the upper row in its bit 1, and byte
    // 16 starts the lower row.
    std::vector<std::uint8_t> glyph127(16 * 2, 0);
    glyph127[15] = 0x02;
    glyph127[16] = 0x80;
    // In the last case a glyph takes 2 pages of 7 bytes, so 14 of the 17 bytes make the first
    // glyph and three are left for the second. Its column 0 is 0xFF, black in all eight rows;
    // columns 1 and 2 are 0x01, black at the top and white below. Columns 3 to 6 and the ninth row
    // have no bytes and stay blank.
    const TCase cases[] = {
        {"pages lsb, width 7: offset 7 starts row 8",
         "layout=pages,bits=lsb,width=7",
         {0x01, 0, 0, 0, 0, 0, 0x80, 0x02, 0, 0, 0, 0, 0, 0},
         Dots(7, 16, {{0, 0}, {6, 7}, {0, 9}})},
        {"pages msb, width 9",
         "layout=pages,width=9",
         {0x80, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x40, 0, 0, 0, 0, 0, 0, 0, 0},
         Dots(9, 16, {{0, 0}, {8, 7}, {0, 9}})},
        {"pages lsb, width 127", "layout=pages,bits=lsb,width=127", page127,
         Dots(127, 16, {{0, 0}, {126, 7}, {0, 9}})},
        {"pages, width 1: a byte a page",
         "layout=pages,bits=lsb,width=1",
         {0x01, 0x80},
         Dots(1, 16, {{0, 0}, {0, 15}})},
        {"glyphs 7 x 2 in rows: a byte a row",
         "glyph=7x2,columns=2",
         {0x02, 0x80, 0x80, 0x02},
         {"......# #......", "#...... ......#"}},
        {"glyphs 9 x 2 in rows: two bytes a row",
         "glyph=9x2",
         {0x00, 0x80, 0x80, 0x00},
         {"........#", "#........"}},
        {"glyphs 127 x 2: sixteen bytes a row",
         "glyph=127x2",
         glyph127,
         {std::string(126, '.') + "#", "#" + std::string(126, '.')}},
        {"glyphs 7 x 9 in pages lsb: two pages a glyph",
         "glyph=7x9,layout=pages,bits=lsb",
         {0x01, 0, 0, 0, 0, 0, 0x80, 0x01, 0, 0, 0, 0, 0, 0},
         Dots(7, 9, {{0, 0}, {6, 7}, {0, 8}})},
        {"the last partial glyph of 7 x 9 in pages, as far as its bytes go",
         "glyph=7x9,layout=pages,bits=lsb,columns=2",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x01, 0x01},
         {"....... ###    ", "....... #..    ", "....... #..    ", "....... #..    ", "....... #..    ",
          "....... #..    ", "....... #..    ", "....... #..    ", ".......        "}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPicture picture = Make(c.Spec, {Part(c.Bytes)});
        EXPECT_EQ(Rows(picture), c.Expected);
    }
}

// For 2 to 8 bpp, value v of maximum m is grey 255 - v * 255 / m; lsb takes the pixels from
// bit 0 up, each pixel's own bits in the byte's order.
TEST(Picture, GreysOfMoreBitsAPixel) {
    struct TGreyCase {
        const char* Spec;
        std::uint8_t Byte;
        std::vector<std::uint8_t> Greys;
    };
    // 0x1B is 00 01 10 11, so from the top the values are 0, 1, 2, 3 and the greys 255, 170, 85,
    // 0; lsb reverses the order of the pixels but not the bits within one. For 8 bpp, 0x40 is 64
    // and gives 255 - 64 = 191. With invert the value becomes 255 - 64 = 191 first, which gives
    // 64.
    const TGreyCase cases[] = {
        {"bpp=2,width=4", 0x1B, {255, 170, 85, 0}},
        {"bpp=2,width=4,bits=lsb", 0x1B, {0, 85, 170, 255}},
        {"bpp=4,width=2", 0x1E, {238, 17}},
        {"bpp=4,width=2,bits=lsb", 0x1E, {17, 238}},
        {"bpp=8,width=1", 0x40, {191}},
        {"bpp=8,width=1,invert", 0x40, {64}},
    };
    for (const TGreyCase& c : cases) {
        SCOPED_TRACE(c.Spec);
        const TPicture picture = Make(c.Spec, {Part({c.Byte})});
        ASSERT_EQ(picture.Width(), c.Greys.size());
        std::vector<std::uint8_t> rgb(3 * c.Greys.size());
        // The picture is one row high, so the size of the whole buffer is also its row distance.
        picture.Render({0, 0, picture.Width(), 1}, rgb.data(), rgb.size());
        for (std::size_t x = 0; x < c.Greys.size(); ++x) {
            // Red and blue are taken from Render and green from ColourOf, so one comparison of
            // each covers both ways to a pixel.
            EXPECT_EQ(rgb[3 * x], c.Greys[x]) << x;
            EXPECT_EQ(rgb[3 * x + 2], c.Greys[x]) << x;
            EXPECT_EQ(picture.ColourOf(picture.At(static_cast<unsigned>(x), 0)).G, c.Greys[x]) << x;
        }
    }
}

// A byte that no record wrote is magenta whatever its bits, in every packing; an empty glyph is white.
TEST(Picture, UnwrittenBytesAreMagenta) {
    for (const char* spec : {"width=8", "width=8,bits=lsb,invert", "layout=pages,width=1", "bpp=4,width=2",
                             "glyph=8x1,columns=2"}) {
        SCOPED_TRACE(spec);
        // The two bytes have opposite bits, and the unwritten one has all of them set, so it would
        // be black, or white under invert, if its mark were ignored.
        TPicturePart part = Part({0x00, 0xFF});
        part.Written[1] = 0;
        const TPicture picture = Make(spec, {part});
        const std::vector<std::string> rows = Rows(picture);
        std::string all;
        for (const std::string& row : rows)
            all += row;
        // One byte holds 8 / bpp pixels: eight at 1 bpp, two at 4 bpp. More would mean that the
        // mark spread to the written byte or to the gap between glyphs.
        EXPECT_EQ(std::count(all.begin(), all.end(), '-'), static_cast<long>(8 / picture.Spec().Bpp));
        // In each of these layouts the bottom right pixel comes from the second byte.
        EXPECT_FALSE(picture.At(picture.Width() - 1, picture.Height() - 1).Written);
    }
}

// Where a pixel comes from: the address, the bit, written or not, the glyph and the part.
TEST(Picture, EachPixelNamesItsByteAndBit) {
    TPicturePart second = Part({0x00, 0x00, 0x00, 0x10}, 0x20200, "Zeichensatz");
    second.Written[3] = 0;
    // A glyph row of 4 pixels at 4 bpp takes 2 bytes, so a whole glyph takes 4. The first part has
    // a single byte and still occupies the full glyph height of 2. The parts are stacked in the
    // order given, not by address: the one at 0x20200 comes second and starts at row 2.
    const TPicture picture = Make("glyph=4x2,bpp=4,bits=lsb", {Part({0x21}, 0x50000), second});
    ASSERT_EQ(picture.Height(), 2u + 2u);
    ASSERT_EQ(picture.PartTop(1), 2u);
    // With lsb the low half of 0x21 is pixel 0 and the high half is pixel 1, hence shift 4 and
    // value 2.
    const TPixelOrigin first = picture.At(1, 0);
    EXPECT_TRUE(first.Drawn);
    EXPECT_EQ(first.Address, 0x50000u);
    EXPECT_EQ(first.Shift, 4u);
    EXPECT_EQ(first.Value, 2u);
    EXPECT_EQ(first.Glyph, 0);
    EXPECT_FALSE(picture.At(2, 0).Drawn) << "past the part's one byte";
    EXPECT_FALSE(picture.At(4, 0).Drawn) << "the part is one glyph wide";
    // Row 3 of the picture is row 1 of the second part, and pixel 3 lies in that row's second
    // byte, so the offset is 2 + 1 = 3. The high half of 0x10 is 1; the value is reported although
    // the byte is unwritten.
    const TPixelOrigin last = picture.At(3, 3);
    EXPECT_TRUE(last.Drawn);
    EXPECT_EQ(last.Part, 1u);
    EXPECT_EQ(last.Address, 0x20203u);
    EXPECT_EQ(last.Value, 1u);
    EXPECT_FALSE(last.Written);
    EXPECT_FALSE(picture.At(0, 4).Drawn) << "below the picture";
    EXPECT_FALSE(picture.At(picture.Width(), 0).Drawn) << "right of the picture";
}

// Any rectangle, also one reaching past the picture, is drawn as the whole picture has it.
TEST(Picture, AnyRectangleIsTheWholePicturesPart) {
    std::mt19937 random(34);
    std::vector<std::uint8_t> bytes(3000);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(random());
    TPicturePart part = Part(bytes);
    // Clears every seventh mark, so that magenta pixels are scattered over the picture and fall
    // into many of the rectangles.
    for (std::size_t i = 0; i < part.Written.size(); i += 7)
        part.Written[i] = 0;
    for (const char* spec : {"width=77", "bpp=2,width=33,bits=lsb,stride=11", "lcd128x64", "font8x8,skip=2",
                             "glyph=5x7,bpp=4,layout=pages,columns=5,invert"}) {
        SCOPED_TRACE(spec);
        const TPicture picture = Make(spec, {part, Part({0xAA, 0x55})});
        const unsigned w = picture.Width();
        const unsigned h = picture.Height();
        std::vector<std::uint8_t> whole(3 * static_cast<std::size_t>(w) * h);
        picture.Render({0, 0, w, h}, whole.data(), 3 * w);
        for (int n = 0; n < 20; ++n) {
            // The corner may lie up to 4 pixels past the edge, and a width or height may be 0.
            // Braces evaluate their items from left to right, so the fixed seed gives the same
            // rectangles on each run.
            const TPixelRect rect{static_cast<unsigned>(random() % (w + 5)),
                                  static_cast<unsigned>(random() % (h + 5)),
                                  static_cast<unsigned>(random() % 40), static_cast<unsigned>(random() % 40)};
            // The extra byte keeps the buffer from being empty when the rectangle has no width or
            // no height.
            std::vector<std::uint8_t> piece(3 * static_cast<std::size_t>(rect.Width) * rect.Height + 1);
            picture.Render(rect, piece.data(), 3 * rect.Width);
            for (unsigned y = 0; y < rect.Height; ++y)
                for (unsigned x = 0; x < rect.Width; ++x) {
                    const std::uint8_t* got =
                        piece.data() + 3 * (static_cast<std::size_t>(y) * rect.Width + x);
                    const unsigned px = rect.X + x;
                    const unsigned py = rect.Y + y;
                    // Inside the picture the full rendering decides; to the right of it or below
                    // it the pixel must be blank.
                    const TPicture::TColour expected =
                        px < w && py < h
                            ? TPicture::TColour{whole[3 * (py * w + px)], whole[3 * (py * w + px) + 1],
                                                whole[3 * (py * w + px) + 2]}
                            : TPicture::Blank;
                    ASSERT_EQ((TPicture::TColour{got[0], got[1], got[2]}), expected) << px << "," << py;
                    ASSERT_EQ(picture.ColourOf(picture.At(px, py)), expected) << px << "," << py;
                }
        }
    }
}

// A rectangle at the far end of the coordinates is blank, without wrapping round to the picture.
TEST(Picture, RectanglesFarOutsideAreBlank) {
    for (const char* spec : {"width=8", "font8x8"}) {
        const TPicture picture = Make(spec, {Part(std::vector<std::uint8_t>(64, 0xFF))});
        // Each rectangle runs over the end of 32 bits. 0xFFFFFFF0 + 20 wraps to 4, so a sum in 32
        // bits would put the last four columns on picture columns 0 to 3, which are black because
        // the bytes are 0xFF.
        for (const TPixelRect rect : {TPixelRect{0xFFFFFFF0U, 0, 20, 2}, TPixelRect{0, 0xFFFFFFFEU, 4, 5},
                                      TPixelRect{0xFFFFFFFFU, 0xFFFFFFFFU, 3, 3}}) {
            // The buffer starts as black, so a pixel that Render leaves untouched is noticed as
            // well.
            std::vector<std::uint8_t> rgb(3 * std::size_t{rect.Width} * rect.Height, 0);
            picture.Render(rect, rgb.data(), 3 * std::size_t{rect.Width});
            for (std::size_t i = 0; i < rgb.size(); i += 3)
                ASSERT_EQ((TPicture::TColour{rgb[i], rgb[i + 1], rgb[i + 2]}), TPicture::Blank)
                    << spec << " " << i;
        }
    }
}

// Over 16 M pixels (after scale) is refused, naming the size and the parameters to lower.
TEST(Picture, PicturesOverSixteenMegapixelsAreRefused) {
    // The 65536 bytes make 2048 rows at width=256, which takes 32 bytes a row.
    const std::vector<std::uint8_t> bytes(64 * 1024, 0);
    // In the first case it is the scale that passes the limit, since 256 x 2048 alone is 524288
    // pixels. In the second, stride=1 starts a new row at each byte, so the rows overlap and there
    // are 65536 of them. Their product is 2 to the power of 32, which is 0 in 32 bits, so the
    // count has to be made in a wider type to be refused.
    const std::pair<const char*, const char*> cases[] = {
        {"bitmap,width=256,scale=16",
         "the picture would be 256 x 2048 pixels at scale=16 (4096 x 32768), over "
         "16777216 pixels: lower scale, width or stride, or ask fewer bytes"},
        {"bpp=8,width=65536,stride=1",
         "the picture would be 65536 x 65536 pixels, over 16777216 pixels: lower "
         "scale, width or stride, or ask fewer bytes"},
    };
    for (const auto& [text, reason] : cases) {
        TPictureSpec spec;
        std::string why;
        ASSERT_TRUE(TPictureSpec::Parse(text, spec, why)) << why;
        TPicture picture;
        EXPECT_FALSE(TPicture::Make(spec, {Part(bytes)}, picture, why)) << text;
        EXPECT_EQ(why, reason);
    }
    TPictureSpec spec;
    std::string why;
    // The same bytes and width at scale=2 come to 512 x 4096, about 2 million pixels, which is
    // within the limit.
    ASSERT_TRUE(TPictureSpec::Parse("bitmap,width=256,scale=2", spec, why));
    TPicture picture;
    EXPECT_TRUE(TPicture::Make(spec, {Part(bytes)}, picture, why)) << why;
}

// The text form: a title a part, # . - and blanks for 1 bpp, hex digits for more, scale applied.
TEST(PictureText, TitlesAndPixelRows) {
    TPicturePart part = Part({0xA0, 0x0F, 0xFF}, 0x50000, "Bitmaps1");
    // The third byte shows as dashes in place of its value. At bpp=8 a pixel takes two hex digits,
    // and scale=2 repeats it across and down, so the unwritten pixel becomes four dashes on two
    // lines. The pixel beside it has no byte, and blanks at the end of a line are not written. For
    // the same reason the gap row between glyph rows comes out as an empty line.
    part.Written[2] = 0;
    EXPECT_EQ(TPictureText::Text(Make("width=4", {part, Part({0x90}, 0x3FF00, "03FF00-03FF00")})),
              "= Bitmaps1 050000-050002, 4 x 3 pixels, bpp=1,bits=msb,layout=rows,width=4\n"
              "#.#.\n"
              "....\n"
              "----\n"
              "= 03FF00-03FF00, 4 x 1 pixels, bpp=1,bits=msb,layout=rows,width=4\n"
              "#..#\n");
    EXPECT_EQ(TPictureText::Text(Make("bpp=8,width=2,scale=2", {part})),
              "= Bitmaps1 050000-050002, 4 x 4 pixels, bpp=8,bits=msb,layout=rows,width=2,scale=2\n"
              "A0A00F0F\n"
              "A0A00F0F\n"
              "----\n"
              "----\n");
    EXPECT_EQ(TPictureText::Text(Make("glyph=2x1,bpp=2,columns=2", {Part({0x1B, 0xE4, 0x00})})),
              "= Part 050000-050002, 5 x 3 pixels, bpp=2,bits=msb,layout=rows,glyph=2x1,columns=2\n"
              "01 32\n"
              "\n"
              "00\n");
}

} // namespace
