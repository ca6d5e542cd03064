// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/palette_bitmap.h"

#include "pictures/bitmap_header.h"

#include <array>
#include <cstdint>

namespace vsc {

bool decodePaletteBitmap(const unsigned char* data, size_t size, Image& into) {
    const std::optional<BitmapHeader> header = readBitmapHeader(data, size, {1, 4, 8}, kLongestDecodedSide);
    if (!header ||
        uint64_t(header->width) * uint64_t(header->height) * sizeof(Pixel) > kMostDecodedPixelBytes)
        return false;
    const int64_t width = header->width;
    const int64_t height = header->height;
    const bool topDown = header->topDown;
    const uint32_t depth = header->depth;
    const uint32_t headerSize = header->headerSize;

    // The palette follows the header: blue, green, red and a byte unused, for as many colours as
    // the header says (none said: every colour the depth can name).
    const uint32_t colours = header->coloursUsed == 0 ? uint32_t(1) << depth : header->coloursUsed;
    if (colours > (uint32_t(1) << depth) || headerSize > size - kBitmapFileHeader ||
        (size - kBitmapFileHeader - headerSize) / 4 < colours)
        return false;
    std::array<Pixel, 256> palette{};
    const unsigned char* entry = data + kBitmapFileHeader + headerSize;
    for (uint32_t i = 0; i < colours; ++i, entry += 4)
        palette[i] = 0xFF000000u | uint32_t(entry[2]) << 16 | uint32_t(entry[1]) << 8 | entry[0];

    if (!rowsFit(*header, size))
        return false;
    Image read(static_cast<int>(width), static_cast<int>(height));
    const uint32_t mask = (uint32_t(1) << depth) - 1;
    for (int64_t row = 0; row < height; ++row) {
        const unsigned char* in =
            data + header->pixelsAt + size_t(topDown ? row : height - 1 - row) * header->stride;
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
