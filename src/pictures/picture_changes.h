// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What changed in a picture since it was last looked at, as rectangles of pixels ready for a
// canvas, for a view that keeps its own copy of the picture (the page's paper doll) and repaints
// only what changed. The picture is cut into square tiles; the changed tiles of each band of tiles,
// side by side, make one rectangle.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pictures/image.h"

namespace vsc {

class PictureChanges {
public:
    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Region&) const = default;
    };

    explicit PictureChanges(int tile = 32) : tile_(tile > 0 ? tile : 1) {}

    // Compares `picture` with the one last looked at: the rectangles that differ, from the top
    // band down and left to right in each. The first picture, one of another size, or any after
    // forget() differs everywhere.
    const std::vector<Region>& update(const Image& picture);
    // The pixels of the rectangles update() gave, one rectangle after another, each row by row from
    // the top: four bytes a pixel, red, green, blue and an opaque alpha.
    const std::vector<uint8_t>& rgba() const { return rgba_; }
    // Whatever comes next differs everywhere (the view starts again with an empty canvas).
    void forget() { seen_ = Image(); }

private:
    bool tileDiffers(const Image& picture, int left, int right, int top, int bottom) const;
    void take(const Image& picture, const Region& region);

    int tile_;
    Image seen_; // the picture as last looked at
    std::vector<Region> regions_;
    std::vector<uint8_t> rgba_;
};

} // namespace vsc
