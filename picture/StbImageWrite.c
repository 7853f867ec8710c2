/* stb_image_write's implementation (Debian's libstb-dev), compiled once, with its
   compression routed through zlib. Only PicturePng.cpp calls it. */
#include <stdlib.h>
#include <zlib.h>

/* zlib's fastest level, whatever stb asks (8): a 1-bpp picture is bytes of 0 and 255 only, on which
   deflate's longer match searches made a picture of 64 KiB of random bits take 320 ms instead of
   11 ms, for a PNG two thirds the size. */
static unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int quality) {
    (void)quality;
    uLongf size = compressBound((uLong)length);
    unsigned char* out = (unsigned char*)malloc(size);
    if (out == NULL)
        return NULL;
    if (compress2(out, &size, data, (uLong)length, Z_BEST_SPEED) != Z_OK) {
        free(out);
        return NULL;
    }
    *outLength = (int)size;
    return out;
}

#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
