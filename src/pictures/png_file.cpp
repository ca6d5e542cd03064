// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/png_file.h"

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <new>
#include <png.h>
#include <vector>

namespace vsc {

namespace {

// libpng reports a failure by calling back and never returning: the callback jumps back to the
// setjmp of the function that called libpng. Those functions hold only plain values of their own
// and write into objects of their caller, so the jump skips no destructor and leaves nothing
// half-changed that is read afterwards. Warnings are nobody's business but ours.
[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

// A word of pixel 0xAARRGGBB lies in memory as blue, green, red, alpha on a little-endian
// machine and as alpha, red, green, blue on a big-endian one.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// ---- writing

struct Output {
    std::string* bytes;
    bool outOfMemory = false;
};

void onWrite(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    try {
        out->bytes->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        out->outOfMemory = true;
    }
    if (out->outOfMemory)
        png_error(png, "out of memory");
}

void onFlush(png_structp) {}

struct Writing {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Writing() { png_destroy_write_struct(&png, &info); }
};

bool writeRows(Writing& w, Output& out, const Image& picture) {
    if (setjmp(png_jmpbuf(w.png)))
        return false;
    png_set_write_fn(w.png, &out, onWrite, onFlush);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // 100 dots an inch, as the paper doll's picture has always said.
    png_set_pHYs(w.png, w.info, 3937, 3937, PNG_RESOLUTION_METER);
    png_write_info(w.png, w.info);
    // The rows go out as they are held, a word a pixel, the unused alpha byte left out.
    if (kLittleEndian) {
        png_set_bgr(w.png);
        png_set_filler(w.png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(w.png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < picture.height; ++y)
        png_write_row(w.png, reinterpret_cast<png_const_bytep>(picture.row(y)));
    png_write_end(w.png, w.info);
    return true;
}

// ---- reading

struct Input {
    const unsigned char* data;
    size_t size;
    size_t at = 0;
};

void onRead(png_structp png, png_bytep into, size_t length) {
    auto* in = static_cast<Input*>(png_get_io_ptr(png));
    if (length > in->size - in->at)
        png_error(png, "the file ends early");
    std::memcpy(into, in->data + in->at, length);
    in->at += length;
}

struct Reading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Reading() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Reads up to the first row and asks libpng for 8-bit blue, green, red and alpha (or filler).
bool readHeader(Reading& r, Input& in, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_set_read_fn(r.png, &in, onRead);
    png_set_user_limits(r.png, png_uint_32(kLongestDecodedSide), png_uint_32(kLongestDecodedSide));
    png_read_info(r.png, r.info);
    width = png_get_image_width(r.png, r.info);
    height = png_get_image_height(r.png, r.info);
    const png_byte type = png_get_color_type(r.png, r.info);
    png_set_expand(r.png); // palette to RGB, grey below 8 bits to 8, a transparent colour to alpha
    png_set_scale_16(r.png);
    if ((type & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(r.png);
    if (kLittleEndian)
        png_set_bgr(r.png);
    else
        png_set_swap_alpha(r.png);
    png_set_filler(r.png, 0xFF, kLittleEndian ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == size_t(width) * sizeof(Pixel);
}

bool readRows(Reading& r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_read_image(r.png, rows);
    png_read_end(r.png, nullptr);
    return true;
}

} // namespace

std::optional<std::string> encodePng(const Image& picture) {
    if (picture.isNull())
        return std::nullopt;
    Writing w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (w.png)
        w.info = png_create_info_struct(w.png);
    if (!w.info)
        return std::nullopt;
    std::string bytes;
    Output out{&bytes};
    if (!writeRows(w, out, picture))
        return std::nullopt;
    return bytes;
}

bool decodePng(const unsigned char* data, size_t size, Image& into) {
    constexpr size_t kSignature = 8;
    if (size < kSignature || png_sig_cmp(data, 0, kSignature) != 0)
        return false;
    Reading r;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (r.png)
        r.info = png_create_info_struct(r.png);
    if (!r.info)
        return false;
    Input in{data, size};
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!readHeader(r, in, width, height) ||
        uint64_t(width) * height * sizeof(Pixel) > kMostDecodedPixelBytes)
        return false;

    Image read(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(read.row(static_cast<int>(y)));
    if (!readRows(r, rows.data()))
        return false;
    // The pixels are opaque: a colour keeps its value whatever its alpha said.
    for (Pixel& p : read.pixels)
        p |= 0xFF000000u;
    into = std::move(read);
    return true;
}

} // namespace vsc
