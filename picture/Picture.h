#pragma once

#include "AddressRange.h"
#include "HexFileData.h"
#include "PictureSpec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One area or range of the image that a picture draws, with its bytes copied.
struct TPicturePart {
    std::string Name;        // the area's name, or the range as START-END
    std::uint32_t First = 0; // the address of Bytes[0]
    std::vector<std::uint8_t> Bytes;
    std::vector<std::uint8_t> Written; // 1 where a record wrote the byte

    // range must lie inside the image's window.
    static TPicturePart FromImage(const THexFileData& image, std::string name, TAddressRange range);
};

// Pixels X..X+Width-1 of the rows Y..Y+Height-1.
struct TPixelRect {
    unsigned X = 0;
    unsigned Y = 0;
    unsigned Width = 0;
    unsigned Height = 0;
};

// Where one pixel of a picture comes from.
struct TPixelOrigin {
    bool Drawn = false;        // false: a gap between glyphs, or past the part's bytes
    std::uint32_t Address = 0; // the byte
    std::uint8_t Shift = 0;    // the pixel's lowest bit in the byte: (byte >> Shift) & max
    std::uint8_t Value = 0;    // 0 to max, after invert
    bool Written = false;      // false: no record wrote the byte (magenta)
    std::size_t Part = 0;
    std::int64_t Glyph = -1; // the glyph's number in its part; -1 without glyphs
};

// The pixels of a spec over parts of the image, drawn one part below the other
// (each part from its own first byte, left-aligned); nothing of the picture is
// kept but the parts' bytes, so any rectangle of it is drawn in time and memory
// of its own pixels.
//
//   TPictureSpec spec;  TPictureSpec::Parse("bitmap,width=256", spec, why);
//   TPicture picture;
//   if (!TPicture::Make(spec, {TPicturePart::FromImage(image, "Bitmaps1", {0x50000, 0x5FFFF})},
//                       picture, why))
//       fail(why);                                  // over 16 M pixels (after scale)
//   picture.Width(); picture.Height();              // unscaled; the spec's scale is for files
//   std::vector<std::uint8_t> rgb(3 * 64 * 32);
//   picture.Render({0, 100, 64, 32}, rgb.data(), 3 * 64);   // 64 x 32 pixels from (0, 100)
//   TPixelOrigin o = picture.At(5, 120);            // address, bit, written, glyph of a pixel
//
// Colours: value v of max m is grey 255 - v * 255 / m (set pixels of 1 bpp black, clear
// white); a byte that no record wrote is Unwritten (magenta) whatever its bits; gaps between
// glyphs and places past a part's bytes are Blank.
class TPicture {
public:
    struct TColour {
        std::uint8_t R, G, B;
        bool operator==(const TColour&) const = default;
    };
    static constexpr TColour Unwritten{255, 0, 255};
    static constexpr TColour Blank{176, 196, 222};
    static constexpr std::uint64_t MaxPixels = 16ULL * 1024 * 1024;

    // False with the reason set when the picture (after the spec's scale) would have more than
    // MaxPixels pixels, or no parts.
    static bool Make(const TPictureSpec& spec, std::vector<TPicturePart> parts, TPicture& picture,
                     std::string& reason);

    const TPictureSpec& Spec() const { return PictureSpec; }
    const std::vector<TPicturePart>& Parts() const { return PartList; }
    unsigned Width() const { return TotalWidth; }
    unsigned Height() const { return TotalHeight; }
    // The rows of a part: from PartTop(i), PartHeight(i) of them, PartWidth(i) pixels wide.
    unsigned PartTop(std::size_t part) const { return Geometry[part].Top; }
    unsigned PartHeight(std::size_t part) const { return Geometry[part].Height; }
    unsigned PartWidth(std::size_t part) const { return Geometry[part].Width; }

    TPixelOrigin At(unsigned x, unsigned y) const;
    // rect's pixels as R, G, B bytes, row after row, rowBytes apart; outside the picture Blank.
    void Render(TPixelRect rect, std::uint8_t* rgb, std::size_t rowBytes) const;
    TColour ColourOf(const TPixelOrigin& origin) const;

private:
    struct TPartGeometry {
        unsigned Top = 0;
        unsigned Width = 0;
        unsigned Height = 0;
        std::uint64_t Glyphs = 0; // with glyphs: how many, and how many a picture row
        unsigned Columns = 0;
    };
    struct TRowContext;

    void Measure();
    std::size_t PartOfRow(unsigned y) const;
    TRowContext RowContext(std::size_t part, unsigned y) const;
    TPixelOrigin Locate(const TRowContext& row, unsigned x) const;
    void RenderRow(const TRowContext& row, unsigned x, unsigned count, std::uint8_t* rgb) const;

    TPictureSpec PictureSpec;
    std::vector<TPicturePart> PartList;
    std::vector<TPartGeometry> Geometry;
    unsigned TotalWidth = 0;
    unsigned TotalHeight = 0;
    std::uint8_t Greys[256] = {};
};
