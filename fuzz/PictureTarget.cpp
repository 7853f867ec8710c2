// Parses arbitrary bytes as picture parameters and draws them over arbitrary bytes:
// an accepted text written out parses back to itself; a refused one says why. A picture
// that is made stays within its pixel bound, and each pixel drawn in a few rectangles
// (some reaching past the picture) is the colour of its origin, which names a byte of
// its part, its bits and whether a record wrote it. Small pictures also go through the
// text form (one line a pixel row) and the PNG; memory stays bounded by the rectangles.
//
// Input: the parameter text with a length byte before it, a byte that marks every Nth
// byte unwritten (0: none), a byte that splits the rest into two parts, then the bytes.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Picture.h"
#include "PicturePng.h"
#include "PictureSpec.h"
#include "PictureText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TPicturePart Part(const std::string& bytes, std::uint32_t first, unsigned every) {
    TPicturePart part;
    part.Name = "part";
    part.First = first;
    part.Bytes.assign(bytes.begin(), bytes.end());
    part.Written.assign(bytes.size(), 1);
    for (std::size_t i = 0; every != 0 && i < bytes.size(); i += every)
        part.Written[i] = 0;
    return part;
}

FUZZ_NO_COVERAGE void CheckOrigin(const TPicture& picture, const TPixelOrigin& origin) {
    if (!origin.Drawn)
        return;
    const TPictureSpec& spec = picture.Spec();
    FUZZ_CHECK(origin.Part < picture.Parts().size());
    const TPicturePart& part = picture.Parts()[origin.Part];
    FUZZ_CHECK(origin.Address >= part.First && origin.Address - part.First < part.Bytes.size());
    const std::size_t offset = origin.Address - part.First;
    FUZZ_CHECK(origin.Written == (part.Written[offset] != 0));
    FUZZ_CHECK(origin.Shift + spec.Bpp <= 8 && origin.Shift % spec.Bpp == 0);
    const unsigned value = (part.Bytes[offset] >> origin.Shift) & spec.MaxValue();
    FUZZ_CHECK(origin.Value == (spec.Invert ? spec.MaxValue() - value : value));
    FUZZ_CHECK((origin.Glyph >= 0) == spec.Glyphs());
}

// A rectangle of at most 64 x 64 pixels drawn, each pixel against its origin.
FUZZ_NO_COVERAGE void CheckRectangle(const TPicture& picture, TPixelRect rect) {
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(rect.Width) * rect.Height);
    picture.Render(rect, rgb.data(), 3 * static_cast<std::size_t>(rect.Width));
    for (unsigned y = 0; y < rect.Height; ++y)
        for (unsigned x = 0; x < rect.Width; ++x) {
            const TPixelOrigin origin = picture.At(rect.X + x, rect.Y + y);
            CheckOrigin(picture, origin);
            const TPicture::TColour colour = picture.ColourOf(origin);
            const std::uint8_t* got = rgb.data() + 3 * (static_cast<std::size_t>(y) * rect.Width + x);
            FUZZ_CHECK(got[0] == colour.R && got[1] == colour.G && got[2] == colour.B);
            FUZZ_CHECK(origin.Drawn || colour == TPicture::Blank);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const std::string text = input.TakeString();
    const unsigned every = input.TakeByte();
    const unsigned split = input.TakeByte();
    const std::string bytes = input.TakeRest();
    TPictureSpec spec;
    std::string reason;
    if (!TPictureSpec::Parse(text, spec, reason)) {
        FUZZ_CHECK(!reason.empty());
        return 0;
    }
    TPictureSpec again;
    FUZZ_CHECK(TPictureSpec::Parse(spec.Text(), again, reason));
    FUZZ_CHECK(again.Text() == spec.Text());
    FUZZ_CHECK(spec.PackedWidth() >= 1 && spec.LineStride() >= 1 &&
               (!spec.Glyphs() || spec.GlyphStep() >= 1));

    std::vector<TPicturePart> parts;
    const std::size_t first = std::min<std::size_t>(bytes.size(), split * 16);
    if (first != 0)
        parts.push_back(Part(bytes.substr(0, first), 0x50000, every));
    if (first < bytes.size())
        parts.push_back(Part(bytes.substr(first), 0x60000, every));
    TPicture picture;
    if (!TPicture::Make(spec, parts, picture, reason)) {
        FUZZ_CHECK(!reason.empty());
        return 0;
    }
    const std::uint64_t pixels = std::uint64_t{picture.Width()} * picture.Height();
    FUZZ_CHECK(pixels * spec.Scale * spec.Scale <= TPicture::MaxPixels);
    FUZZ_CHECK(picture.Width() <= TPictureSpec::MaxWidth);
    unsigned top = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        FUZZ_CHECK(picture.PartTop(i) == top && picture.PartWidth(i) <= picture.Width());
        top += picture.PartHeight(i);
    }
    FUZZ_CHECK(top == picture.Height());

    const unsigned w = std::min(picture.Width(), 64U);
    const unsigned h = std::min(picture.Height(), 64U);
    CheckRectangle(picture, {0, 0, w, h});
    CheckRectangle(picture, {picture.Width() - w, picture.Height() - h, w + 3, h + 2});
    CheckRectangle(picture, {picture.Width() / 2, picture.Height() / 2, 17, 9});
    if (pixels * spec.Scale * spec.Scale <= 64 * 1024) {
        const std::string textForm = TPictureText::Text(picture);
        FUZZ_CHECK(static_cast<std::size_t>(std::count(textForm.begin(), textForm.end(), '\n')) ==
                   parts.size() + std::size_t{picture.Height()} * spec.Scale);
        const std::string png = TPicturePng::Encode(picture);
        FUZZ_CHECK(png.size() > 8 && png.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0);
    }
    return 0;
}
