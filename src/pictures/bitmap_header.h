// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file and info headers at the front of a Windows bitmap, read once for every decoder of
// uncompressed bitmaps.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace vsc {

// The file header's bytes; the info header follows them.
inline constexpr size_t kBitmapFileHeader = 14;

struct BitmapHeader {
    uint32_t pixelsAt = 0;    // where the rows start, from the front of the file
    uint32_t headerSize = 0;  // of the info header; a palette follows it
    int64_t width = 0;        // in pixels, positive
    int64_t height = 0;       // in pixels, positive
    bool topDown = false;     // the first row in the file is the top one
    uint32_t depth = 0;       // bits a pixel, one of those the caller takes
    uint32_t coloursUsed = 0; // as the header says it; 0 means every colour the depth can name
    size_t stride = 0;        // bytes a row, padded to whole words
};

// The headers of an uncompressed bitmap of one plane, with a Windows header of 40 bytes or more,
// a depth among `depths` and both sides from 1 to `longestSide`; nothing for any other bytes.
[[nodiscard]] std::optional<BitmapHeader> readBitmapHeader(const unsigned char* data, size_t size,
                                                           std::initializer_list<uint32_t> depths,
                                                           int64_t longestSide);

// Whether the file holds every row the header says from where they start.
[[nodiscard]] bool rowsFit(const BitmapHeader& header, size_t size);

// A little-endian word of two and of four bytes.
[[nodiscard]] inline uint32_t littleEndian16(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
[[nodiscard]] inline uint32_t littleEndian32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace vsc
