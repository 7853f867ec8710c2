/*
 * Lays parts of memory out as one picture, stacked from top to bottom, and maps a pixel back to
 * the byte and bits behind it. Make checks the input, works out each part's size and position and
 * fills the grey table. A lookup then goes from the picture row to its part, to a row context and
 * to the pixel's origin, which gives the colour. Render does this row by row, with a shorter path
 * for plain rows.
 */
#include "Picture.h"

#include <algorithm>

// What is the same for all pixels of one row, worked out once so that Locate has only the column
// left to resolve. The default stands for a row without pixels.
struct TPicture::TRowContext {
    const TPicturePart* Part = nullptr; // null: below the picture, or a gap between glyph rows
    std::size_t Index = 0;
    unsigned Width = 0;           // the part's pixels a row
    std::uint64_t LineOffset = 0; // of the row's line: in the part, or in each glyph after its skip
    unsigned PageBit = 0;         // pages: the row's bit position in each byte, counted from the msb side
    std::uint64_t GlyphRow = 0;
};

TPicturePart TPicturePart::FromImage(const THexFileData& image, std::string name, TAddressRange range) {
    TPicturePart part;
    part.Name = std::move(name);
    part.First = range.First;
    // Plain pointer arithmetic with no check here: the caller must give a range inside the image's
    // window.
    const std::uint8_t* data = image.Data() + (range.First - image.AddrStart());
    part.Bytes.assign(data, data + range.Size());
    part.Written.resize(range.Size());
    for (std::uint32_t i = 0; i < range.Size(); ++i)
        part.Written[i] = image.IsWritten(range.First + i) ? 1 : 0;
    return part;
}

bool TPicture::Make(const TPictureSpec& spec, std::vector<TPicturePart> parts, TPicture& picture,
                    std::string& reason) {
    // Built in a local and moved out at the end, so a refused spec leaves the caller's picture as
    // it was.
    TPicture made;
    made.PictureSpec = spec;
    made.PartList = std::move(parts);
    if (made.PartList.empty() ||
        std::any_of(made.PartList.begin(), made.PartList.end(), [](const TPicturePart& p) {
            return p.Bytes.empty() || p.Written.size() != p.Bytes.size();
        })) {
        reason = "no bytes to draw";
        return false;
    }
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    for (const TPicturePart& part : made.PartList) {
        const std::uint64_t size = part.Bytes.size();
        TPartGeometry g;
        std::uint64_t partHeight = 0;
        if (spec.Glyphs()) {
            // Rounds up, so a last glyph cut short still gets a cell: 20 bytes at a step of 8 make
            // 3 glyphs.
            g.Glyphs = (size + spec.GlyphStep() - 1) / spec.GlyphStep();
            g.Columns = static_cast<unsigned>(std::min<std::uint64_t>(spec.Columns, g.Glyphs));
            const std::uint64_t rows = (g.Glyphs + g.Columns - 1) / g.Columns;
            // One pixel of gap between cells and none after the last: 16 columns of 8 pixels are
            // 16 * 9 - 1 = 143 wide. The height is built the same way.
            g.Width = g.Columns * (spec.GlyphWidth + 1) - 1;
            partHeight = rows * (spec.GlyphHeight + 1) - 1;
        } else {
            const std::uint64_t lines = (size + spec.LineStride() - 1) / spec.LineStride();
            g.Width = spec.Width;
            // In pages the pixels of a byte stand one below the other, so 3 lines of bytes at 8
            // pixels a byte are 24 rows.
            partHeight = spec.Layout == TPictureSpec::TLayout::Rows ? lines : lines * spec.PixelsPerByte();
        }
        // Capped one above the limit, so that the value fits the cast and still fails the check
        // below.
        g.Height = static_cast<unsigned>(std::min(partHeight, MaxPixels + 1));
        width = std::max<std::uint64_t>(width, g.Width);
        height += g.Height;
        made.Geometry.push_back(g);
        if (height > MaxPixels)
            break;
    }
    const std::uint64_t scale = spec.Scale;
    if (height > MaxPixels || width * height * scale * scale > MaxPixels) {
        reason = "the picture would be " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels" +
                 (scale > 1 ? " at scale=" + std::to_string(scale) + " (" + std::to_string(width * scale) +
                                  " x " + std::to_string(height * scale) + ")"
                            : std::string()) +
                 ", over 16777216 pixels: lower scale, width or stride, or ask fewer bytes";
        return false;
    }
    made.TotalWidth = static_cast<unsigned>(width);
    made.TotalHeight = static_cast<unsigned>(height);
    made.Measure();
    picture = std::move(made);
    return true;
}

void TPicture::Measure() {
    unsigned top = 0;
    for (TPartGeometry& g : Geometry) {
        g.Top = top;
        top += g.Height;
    }
    const unsigned max = PictureSpec.MaxValue();
    for (unsigned v = 0; v <= max; ++v)
        Greys[v] = static_cast<std::uint8_t>(255 - v * 255 / max);
}

std::size_t TPicture::PartOfRow(unsigned y) const {
    // Finds the first part that starts below the row and steps back one: with tops 0, 24 and 40,
    // row 30 finds index 2 and gives part 1. Callers test the total height first, since a row
    // below the picture would land in the last part.
    const auto after = std::upper_bound(Geometry.begin(), Geometry.end(), y,
                                        [](unsigned row, const TPartGeometry& g) { return row < g.Top; });
    return static_cast<std::size_t>(after - Geometry.begin()) - 1;
}

TPicture::TRowContext TPicture::RowContext(std::size_t part, unsigned y) const {
    TRowContext row;
    unsigned unitY = y;
    if (PictureSpec.Glyphs()) {
        const unsigned cell = PictureSpec.GlyphHeight + 1;
        row.GlyphRow = y / cell;
        unitY = y % cell;
        if (unitY == PictureSpec.GlyphHeight)
            return row; // the gap between two rows of glyphs
    }
    row.Part = &PartList[part];
    row.Index = part;
    row.Width = Geometry[part].Width;
    if (PictureSpec.Layout == TPictureSpec::TLayout::Rows) {
        row.LineOffset = static_cast<std::uint64_t>(unitY) * PictureSpec.LineStride();
    } else {
        const unsigned perByte = PictureSpec.PixelsPerByte();
        row.LineOffset = static_cast<std::uint64_t>(unitY / perByte) * PictureSpec.LineStride();
        row.PageBit = unitY % perByte * PictureSpec.Bpp;
    }
    return row;
}

TPixelOrigin TPicture::Locate(const TRowContext& row, unsigned x) const {
    TPixelOrigin origin;
    if (row.Part == nullptr || x >= row.Width)
        return origin;
    const TPictureSpec& spec = PictureSpec;
    std::uint64_t offset = row.LineOffset;
    unsigned unitX = x;
    if (spec.Glyphs()) {
        const unsigned cell = spec.GlyphWidth + 1;
        unitX = x % cell;
        // With 16 columns, cells 9 wide and glyph row 2, x = 30 is pixel 3 of glyph 2 * 16 + 3 =
        // 35.
        const std::uint64_t glyph = row.GlyphRow * Geometry[row.Index].Columns + x / cell;
        if (unitX == spec.GlyphWidth || glyph >= Geometry[row.Index].Glyphs)
            return origin;
        origin.Glyph = static_cast<std::int64_t>(glyph);
        offset += glyph * spec.GlyphStep() + spec.Skip;
    }
    unsigned bit = row.PageBit;
    if (spec.Layout == TPictureSpec::TLayout::Rows) {
        offset += unitX * spec.Bpp / 8;
        bit = unitX * spec.Bpp % 8;
    } else {
        offset += unitX;
    }
    // A fresh origin, as the glyph number may already be set in the other one; pixels past a
    // part's last byte carry none.
    if (offset >= row.Part->Bytes.size())
        return TPixelOrigin{};
    origin.Drawn = true;
    origin.Part = row.Index;
    origin.Address = row.Part->First + static_cast<std::uint32_t>(offset);
    // With msb first, a 2-bit pixel at bit 2 needs a shift of 8 - 2 - 2 = 4; with lsb first the
    // bit position is the shift, 2.
    origin.Shift = static_cast<std::uint8_t>(spec.Lsb ? bit : 8 - spec.Bpp - bit);
    const unsigned value = (row.Part->Bytes[offset] >> origin.Shift) & spec.MaxValue();
    origin.Value = static_cast<std::uint8_t>(spec.Invert ? spec.MaxValue() - value : value);
    origin.Written = row.Part->Written[offset] != 0;
    return origin;
}

TPixelOrigin TPicture::At(unsigned x, unsigned y) const {
    if (y >= TotalHeight)
        return {};
    const std::size_t part = PartOfRow(y);
    return Locate(RowContext(part, y - Geometry[part].Top), x);
}

TPicture::TColour TPicture::ColourOf(const TPixelOrigin& origin) const {
    if (!origin.Drawn)
        return Blank;
    if (!origin.Written)
        return Unwritten;
    const std::uint8_t grey = Greys[origin.Value];
    return {grey, grey, grey};
}

void TPicture::Render(TPixelRect rect, std::uint8_t* rgb, std::size_t rowBytes) const {
    for (unsigned dy = 0; dy < rect.Height; ++dy) {
        std::uint8_t* out = rgb + dy * rowBytes;
        // Added in 64 bits, so a rectangle near the top of the unsigned range cannot wrap round to
        // row 0.
        const std::uint64_t y = std::uint64_t{rect.Y} + dy;
        if (y >= TotalHeight) {
            RenderRow(TRowContext{}, rect.X, rect.Width, out);
            continue;
        }
        const auto row = static_cast<unsigned>(y);
        const std::size_t part = PartOfRow(row);
        RenderRow(RowContext(part, row - Geometry[part].Top), rect.X, rect.Width, out);
    }
}

void TPicture::RenderRow(const TRowContext& row, unsigned x, unsigned count, std::uint8_t* rgb) const {
    const TPictureSpec& spec = PictureSpec;
    unsigned done = 0;
    if (row.Part != nullptr && !spec.Glyphs() && spec.Layout == TPictureSpec::TLayout::Rows) {
        // The common case without a division a pixel.
        const std::uint8_t* bytes = row.Part->Bytes.data();
        const std::uint8_t* written = row.Part->Written.data();
        const std::uint64_t size = row.Part->Bytes.size();
        const unsigned max = spec.MaxValue();
        const auto end = static_cast<unsigned>(std::min<std::uint64_t>(std::uint64_t{x} + count, row.Width));
        for (unsigned px = x; px < end; ++px, ++done) {
            const std::uint64_t bitIndex = static_cast<std::uint64_t>(px) * spec.Bpp;
            const std::uint64_t offset = row.LineOffset + (bitIndex >> 3);
            // Offsets never fall along the row, so nothing further has data; the loop below paints
            // the rest blank.
            if (offset >= size)
                break;
            const unsigned bit = static_cast<unsigned>(bitIndex & 7);
            // Must agree with the shift in Locate, or Render and At would differ.
            const unsigned shift = spec.Lsb ? bit : 8 - spec.Bpp - bit;
            unsigned value = (bytes[offset] >> shift) & max;
            value = spec.Invert ? max - value : value;
            std::uint8_t* out = rgb + 3 * static_cast<std::size_t>(done);
            if (written[offset] != 0) {
                out[0] = out[1] = out[2] = Greys[value];
            } else {
                out[0] = Unwritten.R;
                out[1] = Unwritten.G;
                out[2] = Unwritten.B;
            }
        }
    }
    for (; done < count; ++done) {
        const std::uint64_t px = std::uint64_t{x} + done;
        const TColour colour = px < row.Width ? ColourOf(Locate(row, static_cast<unsigned>(px))) : Blank;
        std::uint8_t* out = rgb + 3 * static_cast<std::size_t>(done);
        out[0] = colour.R;
        out[1] = colour.G;
        out[2] = colour.B;
    }
}
