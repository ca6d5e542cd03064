// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture in memory: 32-bit pixels 0xAARRGGBB, rows from the top, no padding between rows.
// The window paints it through a QImage of format RGB32 laid over the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vsc {

using Pixel = uint32_t;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int w, int h, Pixel fill = 0xFFFFFFFFu)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

    bool isNull() const { return width <= 0 || height <= 0; }
    // Makes the picture w x h; keeps the pixel store when the size is already right.
    void resize(int w, int h) {
        width = w;
        height = h;
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    }
    Pixel* row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    const Pixel* row(int y) const {
        return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    }
    Pixel pixel(int x, int y) const { return row(y)[x]; }
    // A row as a span, so that a reach past either end of it is caught where spans are checked.
    std::span<Pixel> rowSpan(int y) { return {row(y), static_cast<size_t>(width)}; }
    std::span<const Pixel> rowSpan(int y) const { return {row(y), static_cast<size_t>(width)}; }
    size_t bytesPerLine() const { return static_cast<size_t>(width) * sizeof(Pixel); }

    bool operator==(const Image&) const = default;
};

// As large a picture as the decoders of a player's other kinds take, as large as a general reader
// takes: 32,768 pixels a side, 256 MiB of pixels.
inline constexpr int64_t kLongestDecodedSide = 1 << 15;
inline constexpr uint64_t kMostDecodedPixelBytes = uint64_t(256) << 20;

} // namespace vsc
