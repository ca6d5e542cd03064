// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/bitmap_file.h"

#include "pictures/bitmap_header.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <bit>
#include <cstdint>
#include <cstring>

namespace vsc {

namespace {
constexpr int64_t kLargest = 1 << 15; // no picture of ours comes near; larger ones go to the general reader

// Four bytes as the little-endian word they are in the file.
uint32_t load32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap32(v);
    return v;
}

// Blue, green, red (and an unused byte) to opaque RGB32 pixels, a word at a time; a 24-bit row
// goes four pixels to three words, and what is left at its end byte by byte, so nothing is read
// past the row.
#if defined(__x86_64__) || defined(__i386__)
// The background alone is 72,765 pixels on every pass: with SSSE3 one shuffle turns twelve
// bytes into four pixels. Each step reads sixteen bytes, so it stops while those are inside the
// row. Returns how many pixels it did.
__attribute__((target("ssse3"))) size_t copyRow24Shuffled(const unsigned char* in, Pixel* out, size_t width) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    size_t x = 0;
    for (; x + 6 <= width; x += 4, in += 12) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_shuffle_epi8(bytes, spread), opaque));
    }
    return x;
}

bool hasShuffle() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}
#endif

template <size_t Step> void copyRow(const unsigned char* in, Pixel* out, size_t width) {
    size_t x = 0;
#if defined(__x86_64__) || defined(__i386__)
    if constexpr (Step == 3) {
        if (hasShuffle()) {
            x = copyRow24Shuffled(in, out, width);
            in += 3 * x;
        }
    }
#endif
    if constexpr (Step == 3) {
        // Four pixels are twelve bytes, three whole words.
        for (; x + 4 <= width; x += 4, in += 12) {
            const uint32_t w0 = load32(in), w1 = load32(in + 4), w2 = load32(in + 8);
            out[x] = 0xFF000000u | (w0 & 0xFFFFFFu);
            out[x + 1] = 0xFF000000u | w0 >> 24 | (w1 & 0xFFFFu) << 8;
            out[x + 2] = 0xFF000000u | w1 >> 16 | (w2 & 0xFFu) << 16;
            out[x + 3] = 0xFF000000u | w2 >> 8;
        }
    } else {
        for (; x < width; ++x, in += 4)
            out[x] = 0xFF000000u | (load32(in) & 0xFFFFFFu);
    }
    for (; x < width; ++x, in += Step)
        out[x] = 0xFF000000u | uint32_t(in[2]) << 16 | uint32_t(in[1]) << 8 | in[0];
}
} // namespace

bool decodePlainBitmap(const unsigned char* data, size_t size, Image& into) {
    const std::optional<BitmapHeader> header = readBitmapHeader(data, size, {24, 32}, kLargest);
    if (!header || !rowsFit(*header, size))
        return false;
    const int64_t width = header->width;
    const int64_t height = header->height;
    const bool topDown = header->topDown;
    const size_t stride = header->stride;
    const uint32_t pixelsAt = header->pixelsAt;
    const size_t bytesPerPixel = header->depth / 8;

    into.resize(int(width), int(height));
    for (int64_t row = 0; row < height; ++row) {
        const unsigned char* in = data + pixelsAt + size_t(topDown ? row : height - 1 - row) * stride;
        Pixel* out = into.row(int(row));
        if (bytesPerPixel == 3)
            copyRow<3>(in, out, size_t(width));
        else
            copyRow<4>(in, out, size_t(width));
    }
    return true;
}

} // namespace vsc
