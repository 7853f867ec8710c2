#include "PicturePng.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <vector>

namespace {

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// The picture's rows, each pixel scale x scale, as RGB.
std::vector<std::uint8_t> ScaledPixels(const TPicture& picture, unsigned scale) {
    const std::size_t width = picture.Width();
    const std::size_t scaledRow = 3 * width * scale;
    std::vector<std::uint8_t> pixels(scaledRow * picture.Height() * scale);
    std::vector<std::uint8_t> row(3 * width);
    for (unsigned y = 0; y < picture.Height(); ++y) {
        picture.Render({0, y, picture.Width(), 1}, row.data(), row.size());
        std::uint8_t* out = pixels.data() + scaledRow * y * scale;
        if (scale == 1) {
            std::copy(row.begin(), row.end(), out);
            continue;
        }
        for (std::size_t x = 0; x < width; ++x)
            for (unsigned s = 0; s < scale; ++s)
                std::copy_n(row.data() + 3 * x, 3, out + 3 * (x * scale + s));
        for (unsigned s = 1; s < scale; ++s)
            std::copy_n(out, scaledRow, out + scaledRow * s);
    }
    return pixels;
}

// In place to one byte a pixel, when every pixel is grey.
bool ToGrey(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 3)
        if (pixels[i] != pixels[i + 1] || pixels[i] != pixels[i + 2])
            return false;
    for (std::size_t i = 0; i < pixels.size() / 3; ++i)
        pixels[i] = pixels[3 * i];
    pixels.resize(pixels.size() / 3);
    return true;
}

} // namespace

std::string TPicturePng::Encode(const TPicture& picture) {
    const unsigned scale = picture.Spec().Scale;
    std::vector<std::uint8_t> pixels = ScaledPixels(picture, scale);
    const int channels = ToGrey(pixels) ? 1 : 3;
    const int width = static_cast<int>(picture.Width() * scale);
    const int height = static_cast<int>(picture.Height() * scale);
    std::string png;
    if (stbi_write_png_to_func(Append, &png, width, height, channels, pixels.data(), width * channels) == 0)
        png.clear();
    return png;
}
