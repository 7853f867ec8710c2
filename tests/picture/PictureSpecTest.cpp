/*
 * Checks how TPictureSpec::Parse reads a parameter text, how Text writes the result out in full,
 * and which sizes follow from it. Accepted texts are compared in their written-out form, which
 * must parse again to the same form. Refused texts are compared by the exact reason and must leave
 * the caller's spec as it was. The last test checks the byte counts by which lines and glyphs are
 * found in the data.
 */
#include "PictureSpec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each preset, as --help writes it out, and a preset overridden by the items after it.
TEST(PictureSpec, PresetsAndOverrides) {
    // Later items override what the preset set, and width and glyph replace each other:
    // font5x8,width=40 loses glyph, glyph-stride and columns, while lcd128x64,glyph=8x8 loses its
    // width and gains columns=16. Names, values and the X of a glyph are read in either case, and
    // width=0x10 is written back as 16. Items that were neither given nor set by a preset, such as
    // skip or scale, are not written out.
    const std::pair<const char*, const char*> cases[] = {
        {"font8x8", "bpp=1,bits=msb,layout=rows,glyph=8x8,columns=16"},
        {"font8x16", "bpp=1,bits=msb,layout=rows,glyph=8x16,columns=16"},
        {"font5x8", "bpp=1,bits=msb,layout=rows,glyph=5x8,glyph-stride=8,columns=16"},
        {"lcd128x64", "bpp=1,bits=lsb,layout=pages,width=128"},
        {"bitmap", "bpp=1,bits=msb,layout=rows,width=128"},
        {"FONT8x8,skip=1,glyph-stride=9",
         "bpp=1,bits=msb,layout=rows,glyph=8x8,glyph-stride=9,skip=1,columns=16"},
        {"bitmap,width=256", "bpp=1,bits=msb,layout=rows,width=256"},
        {"lcd128x64,glyph=8x8", "bpp=1,bits=lsb,layout=pages,glyph=8x8,columns=16"},
        {"font5x8,width=40", "bpp=1,bits=msb,layout=rows,width=40"},
        {"bpp=4,bits=LSB,layout=pages,width=0x10,stride=20,invert,scale=16",
         "bpp=4,bits=lsb,layout=pages,width=16,stride=20,invert,scale=16"},
        {"glyph=7X9,columns=1", "bpp=1,bits=msb,layout=rows,glyph=7x9,columns=1"},
    };
    for (const auto& [text, expanded] : cases) {
        TPictureSpec spec;
        std::string why;
        ASSERT_TRUE(TPictureSpec::Parse(text, spec, why)) << text << ": " << why;
        EXPECT_EQ(spec.Text(), expanded) << text;
        // The written-out text must be valid input itself and come back unchanged, so that it can
        // stand in for the text it was made from.
        TPictureSpec again;
        ASSERT_TRUE(TPictureSpec::Parse(spec.Text(), again, why)) << why;
        EXPECT_EQ(again.Text(), spec.Text());
    }
    // The list of presets carries its own parameter texts; this keeps them in agreement with what
    // Parse makes of the names.
    for (const TPictureSpec::TPreset& preset : TPictureSpec::Presets()) {
        TPictureSpec byName;
        TPictureSpec byParameters;
        std::string why;
        ASSERT_TRUE(TPictureSpec::Parse(preset.Name, byName, why));
        ASSERT_TRUE(TPictureSpec::Parse(preset.Parameters, byParameters, why)) << why;
        EXPECT_EQ(byName.Text(), byParameters.Text());
    }
}

// Every malformed parameter is named with its rule.
TEST(PictureSpec, MalformedParametersAreNamedWithTheirRule) {
    // The limits are tried just past their ends, as in width=0 and width=65537, and with a number
    // too long for a 64-bit integer, which must be refused rather than wrapped. In the last case
    // the pixel between neighbouring glyphs counts too: 17 glyphs of 4096 make 69632, and the 16
    // gaps bring the row to 69648.
    const std::pair<const char*, const char*> cases[] = {
        {"", "no picture parameters (a preset, or key=value items: bpp, bits, layout, width, stride, glyph, "
             "glyph-stride, skip, columns, invert, scale; a preset first: font8x8 font8x16 font5x8 lcd128x64 "
             "bitmap)"},
        {"bpp=3", "the picture parameter bpp must be 1, 2, 4 or 8 (bpp=3)"},
        {"bpp=16", "the picture parameter bpp must be 1, 2, 4 or 8 (bpp=16)"},
        {"bpp=", "the picture parameter bpp must be 1, 2, 4 or 8 (bpp=)"},
        {"bpp", "the picture parameter bpp must be given a value (bpp=)"},
        {"bits=middle", "the picture parameter bits must be msb or lsb (bits=middle)"},
        {"layout=cols", "the picture parameter layout must be rows or pages (layout=cols)"},
        {"width=0", "the picture parameter width must be a number of pixels from 1 to 65536 (width=0)"},
        {"width=65537",
         "the picture parameter width must be a number of pixels from 1 to 65536 (width=65537)"},
        {"width=99999999999999999999", "the picture parameter width must be a number of pixels from 1 to "
                                       "65536 (width=99999999999999999999)"},
        {"width=-1", "the picture parameter width must be a number of pixels from 1 to 65536 (width=-1)"},
        {"width=0x", "the picture parameter width must be a number of pixels from 1 to 65536 (width=0x)"},
        {"stride=0", "the picture parameter stride must be a number of bytes from 1 to 16777216 (stride=0)"},
        {"glyph=8",
         "the picture parameter glyph must be WxH, each a number of pixels from 1 to 4096 (as 8x8) "
         "(glyph=8)"},
        {"glyph=0x8", "the picture parameter glyph must be WxH, each a number of pixels from 1 to 4096 (as "
                      "8x8) (glyph=0x8)"},
        {"glyph=8x4097",
         "the picture parameter glyph must be WxH, each a number of pixels from 1 to 4096 (as "
         "8x8) (glyph=8x4097)"},
        {"font8x8,glyph-stride=0",
         "the picture parameter glyph-stride must be a number of bytes from 1 to 16777216 (glyph-stride=0)"},
        {"font8x8,columns=0",
         "the picture parameter columns must be a number of glyphs from 1 to 4096 (columns=0)"},
        {"scale=17", "the picture parameter scale must be a whole number from 1 to 16 (scale=17)"},
        {"invert=1", "the picture parameter invert takes no value (invert=1)"},
        {"colour=red", "unknown picture parameter 'colour=red' (bpp, bits, layout, width, stride, glyph, "
                       "glyph-stride, skip, columns, invert, scale; a preset first: font8x8 font8x16 font5x8 "
                       "lcd128x64 bitmap)"},
        {"width=8,bitmap", "the preset bitmap must come first"},
        {"bitmap,,width=8", "an empty picture parameter (two commas, or one at an end)"},
        {"bitmap,", "an empty picture parameter (two commas, or one at an end)"},
        {"width=8,width=9", "the picture parameter width is given twice"},
        {"width=8,glyph=8x8",
         "the picture parameters width and glyph exclude each other (a glyph's width is its W)"},
        {"skip=1", "the picture parameter skip is for glyphs (glyph=WxH)"},
        {"bitmap,columns=4", "the picture parameter columns is for glyphs (glyph=WxH)"},
        {"glyph=4096x8,columns=17", "columns=17 glyphs of glyph=4096x8 make 69648 pixels a row, over 65536"},
    };
    for (const auto& [text, reason] : cases) {
        TPictureSpec spec;
        // A marker value: if Parse wrote to the spec before finding the mistake, 77 would be gone.
        spec.Width = 77;
        std::string why;
        EXPECT_FALSE(TPictureSpec::Parse(text, spec, why)) << text;
        EXPECT_EQ(why, reason) << text;
        EXPECT_EQ(spec.Width, 77u) << text << ": a refused text leaves the spec alone";
    }
}

// The bytes a row, a page and a glyph take, from which the picture's pixels are found.
TEST(PictureSpec, LinesAndGlyphsTakeTheirBytes) {
    struct TCase {
        const char* Text;
        // LineBytes is what the pixels of one row or page need; LineStride is the distance to the
        // next one, larger when stride asks for padding, as 3 against 1 for width=1,stride=3.
        unsigned LineBytes;
        unsigned LineStride;
        std::uint64_t GlyphStep;
    };
    // Bits are rounded up to whole bytes: 7 pixels of 2 bits are 14 bits, so 2 bytes. In pages a
    // byte holds 8 rows of one column at 1 bpp, so a 12x10 glyph takes 2 pages of 12 bytes, 24 in
    // all. In rows at 4 bpp the same glyph takes 10 rows of 6 bytes, 60 in all. A skip lengthens
    // the step, from 8 to 9 for font8x8.
    const TCase cases[] = {
        {"width=9", 2, 2, 0},
        {"width=7,bpp=2", 2, 2, 0},
        {"width=127,bpp=8", 127, 127, 0},
        {"width=1,stride=3", 1, 3, 0},
        {"lcd128x64", 128, 128, 0},
        {"font8x8", 1, 1, 8},
        {"font8x16", 1, 1, 16},
        {"font5x8", 1, 1, 8},
        {"font8x8,skip=1", 1, 1, 9},
        {"glyph=12x10,layout=pages", 12, 12, 24},
        {"glyph=12x10,bpp=4", 6, 6, 60},
    };
    for (const TCase& c : cases) {
        TPictureSpec spec;
        std::string why;
        ASSERT_TRUE(TPictureSpec::Parse(c.Text, spec, why)) << why;
        EXPECT_EQ(spec.LineBytes(), c.LineBytes) << c.Text;
        EXPECT_EQ(spec.LineStride(), c.LineStride) << c.Text;
        // The step has a meaning for glyphs alone; the 0 in the other cases is a filler and is not
        // compared.
        if (spec.Glyphs()) {
            EXPECT_EQ(spec.GlyphStep(), c.GlyphStep) << c.Text;
        }
    }
}

} // namespace
