/*
 * Encodes pictures as PNG and decodes them again with stb_image, a decoder independent of the
 * encoder. Make turns a parameter text and bytes into a TPicture, which then serves twice: as the
 * encoder's input and, through At and ColourOf, as the expected pixels. The size, the channel
 * count and the colours must agree.
 */
#include "PicturePng.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

TPicture Make(const char* text, std::vector<std::uint8_t> bytes, bool someUnwritten) {
    TPicturePart part;
    part.Name = "Part";
    part.First = 0x50000;
    // Written takes its size from bytes, so it has to be filled before bytes is moved away below.
    part.Written.assign(bytes.size(), 1);
    if (someUnwritten)
        part.Written[bytes.size() / 2] = 0;
    part.Bytes = std::move(bytes);
    TPictureSpec spec;
    std::string why;
    EXPECT_TRUE(TPictureSpec::Parse(text, spec, why)) << why;
    TPicture picture;
    EXPECT_TRUE(TPicture::Make(spec, {part}, picture, why)) << why;
    return picture;
}

// The PNG, read back by stb_image's decoder, holds the rendered pixels, each scale x scale;
// grey where every pixel is grey, RGB where one is magenta or blank.
TEST(PicturePng, DecodedPixelsAreTheRenderedOnes) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(1000);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(random());
    struct TCase {
        const char* Spec;
        bool Unwritten;
        int Channels;
    };
    // The 1000 bytes decide the channels: width=80 takes 10 bytes a row and fills 100 rows
    // exactly, so it stays grey, while bpp=2,width=11 takes 3 bytes a row and leaves a partly
    // blank last row, which needs RGB.
    const TCase cases[] = {
        {"width=80", false, 1},
        {"width=80,scale=3", true, 3},
        {"bpp=2,width=11,bits=lsb", false, 3},
        {"bpp=8,width=100", false, 1},
        {"font8x8,columns=8", false, 3},
        {"lcd128x64,invert,scale=2", false, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Spec);
        const TPicture picture = Make(c.Spec, bytes, c.Unwritten);
        const std::string png = TPicturePng::Encode(picture);
        ASSERT_GT(png.size(), 8u);
        int width = 0;
        int height = 0;
        int channels = 0;
        // The last argument, 3, makes the decoder return three bytes a pixel even for a grey file;
        // channels still receives the file's own count.
        const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                  &width, &height, &channels, 3),
            stbi_image_free);
        ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
        const unsigned scale = picture.Spec().Scale;
        ASSERT_EQ(width, static_cast<int>(picture.Width() * scale));
        ASSERT_EQ(height, static_cast<int>(picture.Height() * scale));
        EXPECT_EQ(channels, c.Channels);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Integer division maps the scaled pixel back: at scale=3, columns 3 to 5 all show
                // picture column 1.
                const TPicture::TColour expected = picture.ColourOf(picture.At(x / scale, y / scale));
                const stbi_uc* got = decoded.get() + 3 * (static_cast<std::size_t>(y) * width + x);
                ASSERT_EQ((TPicture::TColour{got[0], got[1], got[2]}), expected) << x << "," << y;
            }
    }
}

} // namespace
