// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/palette_bitmap.h"

#include <array>
#include <cstdint>

namespace vsc {

namespace {

uint32_t u16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t u32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

constexpr size_t kFileHeader = 14;
constexpr uint32_t kInfoHeader = 40;
// As large a picture as a general reader takes: 32,768 pixels a side, 256 MiB of pixels.
constexpr int64_t kLongestSide = 1 << 15;
constexpr uint64_t kMostPixelBytes = uint64_t(256) << 20;

} // namespace

bool decodePaletteBitmap(const unsigned char* data, size_t size, Image& into) {
    if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M')
        return false;
    const unsigned char* info = data + kFileHeader;
    const uint32_t pixelsAt = u32(data + 10);
    const uint32_t headerSize = u32(info);
    const int64_t width = int32_t(u32(info + 4));
    const int64_t signedHeight = int32_t(u32(info + 8));
    const uint32_t planes = u16(info + 12);
    const uint32_t depth = u16(info + 14);
    const uint32_t compression = u32(info + 16);
    const uint32_t coloursUsed = u32(info + 32);
    if (headerSize < kInfoHeader || planes != 1 || compression != 0 ||
        (depth != 1 && depth != 4 && depth != 8))
        return false;
    const bool topDown = signedHeight < 0;
    const int64_t height = topDown ? -signedHeight : signedHeight;
    if (width <= 0 || height <= 0 || width > kLongestSide || height > kLongestSide ||
        uint64_t(width) * uint64_t(height) * sizeof(Pixel) > kMostPixelBytes)
        return false;

    // The palette follows the header: blue, green, red and a byte unused, for as many colours as
    // the header says (none said: every colour the depth can name).
    const uint32_t colours = coloursUsed == 0 ? uint32_t(1) << depth : coloursUsed;
    if (colours > (uint32_t(1) << depth) || headerSize > size - kFileHeader ||
        (size - kFileHeader - headerSize) / 4 < colours)
        return false;
    std::array<Pixel, 256> palette{};
    const unsigned char* entry = info + headerSize;
    for (uint32_t i = 0; i < colours; ++i, entry += 4)
        palette[i] = 0xFF000000u | uint32_t(entry[2]) << 16 | uint32_t(entry[1]) << 8 | entry[0];

    const size_t stride = (size_t(width) * depth + 31) / 32 * 4;
    if (pixelsAt > size || (size - pixelsAt) / stride < size_t(height))
        return false;
    Image read(static_cast<int>(width), static_cast<int>(height));
    const uint32_t mask = (uint32_t(1) << depth) - 1;
    for (int64_t row = 0; row < height; ++row) {
        const unsigned char* in = data + pixelsAt + size_t(topDown ? row : height - 1 - row) * stride;
        Pixel* out = read.row(int(row));
        // The leftmost pixel of a byte is in its highest bits.
        for (int64_t x = 0; x < width; ++x) {
            const size_t bit = size_t(x) * depth;
            const uint32_t index = uint32_t(in[bit / 8]) >> (8 - depth - bit % 8) & mask;
            if (index >= colours)
                return false;
            out[x] = palette[index];
        }
    }
    into = std::move(read);
    return true;
}

} // namespace vsc
