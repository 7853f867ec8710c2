#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// How bytes of the image are packed into pixels: one text that x19list (--picture=)
// and the window share, key=value items separated by commas, a preset first if any;
// the items after a preset override it.
//
//   TPictureSpec spec;
//   std::string why;
//   if (!TPictureSpec::Parse("font8x8,skip=1,glyph-stride=9", spec, why))
//       fail(why);     // e.g. "the picture parameter bpp must be 1, 2, 4 or 8 (bpp=3)"
//   spec.Text();       // "bpp=1,bits=msb,layout=rows,glyph=8x8,glyph-stride=9,skip=1,columns=16"
//                      // (Parse takes it back to the same spec)
//
// Parameters (keys and words in any case; numbers decimal, or hex after 0x):
//   bpp=1|2|4|8       bits a pixel (default 1)
//   bits=msb|lsb      the leftmost pixel (pages: the topmost) is bit 7 (msb, default) or
//                     bit 0; a pixel of 2 or 4 bits keeps the byte's order within itself
//   layout=rows|pages rows: a row of pixels is consecutive bytes; pages: each byte is a
//                     column of 8 / bpp pixels, a page is `width` such bytes
//   width=N           pixels a row, 1 to 65536 (default 128; not with glyph)
//   stride=N          bytes from one row (page) to the next; default the row's own bytes
//   glyph=WxH         glyphs of W x H pixels (1 to 4096 each), each packed as above with
//                     width W, drawn `columns` to a picture row with a one-pixel gap
//   glyph-stride=N    bytes from one glyph to the next; default skip + the glyph's bytes
//   skip=N            bytes at the start of each glyph that are not pixels
//   columns=N         glyphs a picture row, 1 to 4096 (default 16)
//                     (glyph-stride, skip and columns only with glyph)
//   invert            a pixel's value v becomes max - v (set pixels white)
//   scale=N           1 to 16: each pixel N x N in the files x19list writes
// width and glyph exclude each other; the one given after a preset replaces the preset's.
class TPictureSpec {
public:
    enum class TLayout : std::uint8_t { Rows, Pages };

    static constexpr unsigned MaxWidth = 65536;
    static constexpr unsigned MaxGlyphSide = 4096;
    static constexpr unsigned MaxColumns = 4096;
    static constexpr unsigned MaxBytes = 16 * 1024 * 1024; // stride, glyph-stride, skip
    static constexpr unsigned MaxScale = 16;

    struct TPreset {
        std::string_view Name;
        std::string_view Parameters; // as Parse takes them
    };

    unsigned Bpp = 1;
    bool Lsb = false;
    TLayout Layout = TLayout::Rows;
    unsigned Width = 128; // without glyphs
    unsigned Stride = 0;  // 0: the row's (page's) own bytes
    unsigned GlyphWidth = 0;
    unsigned GlyphHeight = 0; // 0 x 0: no glyphs
    unsigned GlyphStride = 0; // 0: skip + the glyph's own bytes
    unsigned Skip = 0;
    unsigned Columns = 16;
    bool Invert = false;
    unsigned Scale = 1;

    // False with the reason set, naming the parameter and its rule.
    static bool Parse(std::string_view text, TPictureSpec& spec, std::string& reason);
    static const std::array<TPreset, 5>& Presets();
    // bpp, bits and layout always; then width or glyph, and every other parameter set.
    std::string Text() const;

    bool Glyphs() const { return GlyphWidth != 0; }
    unsigned MaxValue() const { return (1U << Bpp) - 1; }
    unsigned PixelsPerByte() const { return 8 / Bpp; }
    // The width packed into a row or page: the picture's, or one glyph's.
    unsigned PackedWidth() const { return Glyphs() ? GlyphWidth : Width; }
    // Bytes of one row (rows) or one page (pages) of the packed width, and from one to the next.
    unsigned LineBytes() const;
    unsigned LineStride() const { return Stride != 0 ? Stride : LineBytes(); }
    // Rows (pages) of one glyph, its bytes with the skip, and from one glyph to the next.
    unsigned GlyphLines() const;
    std::uint64_t GlyphBytes() const;
    std::uint64_t GlyphStep() const { return GlyphStride != 0 ? GlyphStride : GlyphBytes(); }

private:
    bool Take(std::string_view key, std::string_view value, bool hasValue, std::string& reason);
    bool TakeGlyph(std::string_view value, std::string& reason);
};
