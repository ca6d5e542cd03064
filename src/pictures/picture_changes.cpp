// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_changes.h"

#include <algorithm>
#include <cstring>

namespace vsc {

const std::vector<PictureChanges::Region>& PictureChanges::update(const Image& picture) {
    regions_.clear();
    rgba_.clear();
    if (seen_.width != picture.width || seen_.height != picture.height ||
        seen_.pixels.size() != picture.pixels.size()) {
        seen_ = Image();
        seen_.resize(picture.width, picture.height);
        if (!picture.isNull())
            take(picture, {0, 0, picture.width, picture.height});
        return regions_;
    }
    for (int top = 0; top < picture.height; top += tile_) {
        const int bottom = std::min(top + tile_, picture.height);
        int runFrom = -1; // where the run of changed tiles in this band started
        for (int left = 0; left < picture.width; left += tile_) {
            const int right = std::min(left + tile_, picture.width);
            const bool differs = tileDiffers(picture, left, right, top, bottom);
            if (differs && runFrom < 0)
                runFrom = left;
            if (!differs && runFrom >= 0) {
                take(picture, {runFrom, top, left - runFrom, bottom - top});
                runFrom = -1;
            }
        }
        if (runFrom >= 0)
            take(picture, {runFrom, top, picture.width - runFrom, bottom - top});
    }
    return regions_;
}

bool PictureChanges::tileDiffers(const Image& picture, int left, int right, int top, int bottom) const {
    // A row of the tile at a time, without a branch per pixel, so that the compiler can compare
    // several pixels at once; most tiles are the same, and every one of their pixels is looked at.
    const size_t width = size_t(right - left);
    for (int y = top; y < bottom; ++y) {
        const Pixel* now = picture.row(y) + left;
        const Pixel* before = seen_.row(y) + left;
        Pixel differs = 0;
        for (size_t x = 0; x < width; ++x)
            differs |= now[x] ^ before[x];
        if (differs != 0)
            return true;
    }
    return false;
}

void PictureChanges::take(const Image& picture, const Region& region) {
    regions_.push_back(region);
    size_t out = rgba_.size();
    rgba_.resize(out + size_t(region.width) * size_t(region.height) * 4);
    for (int y = region.y; y < region.y + region.height; ++y) {
        const Pixel* row = picture.row(y) + region.x;
        std::copy(row, row + region.width, seen_.row(y) + region.x);
        for (int x = 0; x < region.width; ++x, out += 4) {
            const Pixel p = row[x];
            const uint8_t bytes[4] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 0xFF};
            std::memcpy(&rgba_[out], bytes, 4);
        }
    }
}

} // namespace vsc
