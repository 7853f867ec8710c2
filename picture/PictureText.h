#pragma once

#include "Picture.h"

#include <string>

// A picture as text, each part under its own title line, then one line a pixel row
// (each pixel scale times, each row scale times, by the spec's scale):
//
//   = CharTab 020200-0209FF, 143 x 143 pixels, bpp=1,bits=msb,layout=rows,glyph=8x8,columns=16
//   ..##.... .#######
//
// 1 bpp: # set, . clear; 2 and 4 bpp: the value as one hex digit, 8 bpp as two; a byte
// that no record wrote as - (two for 8 bpp); a gap between glyphs and places past the
// part's bytes as blanks, none at a line's end. invert inverts the values shown.
class TPictureText {
public:
    static std::string Text(const TPicture& picture);
};
