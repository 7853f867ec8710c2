#pragma once

#include "Picture.h"

#include <string>

// A picture as the bytes of a PNG file, each pixel scale x scale (the spec's scale):
// 8-bit grey where every pixel is grey, 8-bit RGB where one is not (unwritten, blank).
// Written by stb_image_write (Debian's libstb-dev) with zlib's compression, so the
// same pixels come out on every platform.
//
//   std::string png = TPicturePng::Encode(picture);   // empty only when memory ran out
class TPicturePng {
public:
    static std::string Encode(const TPicture& picture);
};
