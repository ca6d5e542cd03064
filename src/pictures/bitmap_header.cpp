// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/bitmap_header.h"

#include <algorithm>

namespace vsc {

namespace {
constexpr uint32_t kInfoHeader = 40; // the smallest header that carries width, height and depth
} // namespace

std::optional<BitmapHeader> readBitmapHeader(const unsigned char* data, size_t size,
                                             std::initializer_list<uint32_t> depths, int64_t longestSide) {
    // The length is tested first: the fixed offsets read below all lie within these 54 bytes.
    if (size < kBitmapFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const unsigned char* info = data + kBitmapFileHeader;
    BitmapHeader header;
    header.pixelsAt = littleEndian32(data + 10);
    header.headerSize = littleEndian32(info);
    // Both sides are signed in the file. Widening to 64 bits lets even the lowest 32-bit height be
    // negated without overflow.
    const int64_t width = int32_t(littleEndian32(info + 4));
    const int64_t signedHeight = int32_t(littleEndian32(info + 8));
    const uint32_t planes = littleEndian16(info + 12);
    header.depth = littleEndian16(info + 14);
    const uint32_t compression = littleEndian32(info + 16);
    header.coloursUsed = littleEndian32(info + 32);
    if (header.headerSize < kInfoHeader || planes != 1 || compression != 0 ||
        std::find(depths.begin(), depths.end(), header.depth) == depths.end())
        return std::nullopt;
    header.topDown = signedHeight < 0;
    const int64_t height = header.topDown ? -signedHeight : signedHeight;
    if (width <= 0 || height <= 0 || width > longestSide || height > longestSide)
        return std::nullopt;
    header.width = width;
    header.height = height;
    // Rounds the row's bits up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words
    // or 12 bytes.
    header.stride = (size_t(width) * header.depth + 31) / 32 * 4;
    return header;
}

// The first test keeps the subtraction from wrapping, and dividing avoids a product that could
// overflow. The stride must not be 0, so pass a header that readBitmapHeader returned.
bool rowsFit(const BitmapHeader& header, size_t size) {
    return header.pixelsAt <= size && (size - header.pixelsAt) / header.stride >= size_t(header.height);
}

} // namespace vsc
