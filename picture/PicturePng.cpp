/*
 * Turns a picture into the bytes of a PNG in memory. Encode first draws and scales the rows with
 * one grey byte a pixel; the first coloured pixel ends that pass, and the whole picture is drawn
 * again as RGB. The pixel buffer then goes to stb_image_write, whose output a callback gathers in
 * the returned string.
 */
#include "PicturePng.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <vector>

namespace {

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// The picture's rows, each pixel scale x scale, with 1 (grey) or 3 (RGB) bytes a pixel; false when
// grey was asked and a pixel is not.
bool ScaledPixels(const TPicture& picture, unsigned scale, unsigned channels,
                  std::vector<std::uint8_t>& pixels) {
    const std::size_t width = picture.Width();
    const std::size_t scaledRow = channels * width * scale;
    pixels.assign(scaledRow * picture.Height() * scale, 0);
    std::vector<std::uint8_t> row(3 * width);
    for (unsigned y = 0; y < picture.Height(); ++y) {
        picture.Render({0, y, picture.Width(), 1}, row.data(), row.size());
        std::uint8_t* out = pixels.data() + scaledRow * y * scale;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* rgb = row.data() + 3 * x;
            if (channels == 1 && (rgb[0] != rgb[1] || rgb[0] != rgb[2]))
                return false;
            // With scale 2, pixel 3 of a row fills output pixels 6 and 7. In grey only rgb[0] is
            // copied, which equals the other two here.
            for (unsigned s = 0; s < scale; ++s)
                std::copy_n(rgb, channels, out + channels * (x * scale + s));
        }
        // Only the first of the scale equal rows is built pixel by pixel; the rest are copies of
        // it.
        for (unsigned s = 1; s < scale; ++s)
            std::copy_n(out, scaledRow, out + scaledRow * s);
    }
    return true;
}

} // namespace

std::string TPicturePng::Encode(const TPicture& picture) {
    const unsigned scale = picture.Spec().Scale;
    std::vector<std::uint8_t> pixels;
    int channels = 1;
    if (!ScaledPixels(picture, scale, 1, pixels)) {
        channels = 3;
        // This pass cannot return false, as the grey test applies to one channel only; assign
        // replaces what the first pass left.
        ScaledPixels(picture, scale, 3, pixels);
    }
    const int width = static_cast<int>(picture.Width() * scale);
    const int height = static_cast<int>(picture.Height() * scale);
    std::string png;
    if (stbi_write_png_to_func(Append, &png, width, height, channels, pixels.data(), width * channels) == 0)
        png.clear();
    return png;
}
