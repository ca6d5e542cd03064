// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "pictures/picture_changes.h"

namespace vsc::test {
namespace {

using Region = PictureChanges::Region;
using Regions = std::vector<Region>;

// A picture of w x h pixels of one colour (0xRRGGBB, the top byte set as a loaded picture has it).
Image plain(int w, int h, Pixel colour) { return Image(w, h, 0xFF000000u | colour); }

TEST(PictureChanges, TheFirstPictureIsHandedOutWholeAsACanvasTakesIt) {
    Image picture = plain(3, 2, 0x000000);
    picture.row(0)[0] = 0xFF102030;
    picture.row(1)[2] = 0x00FFEEDD; // a top byte of zero still paints opaque
    // Tiles are 4 pixels a side; the 3 x 2 picture lies within a single tile, which is cut to the
    // picture's edges.
    PictureChanges changes(4);
    EXPECT_EQ(changes.update(picture), (Regions{{0, 0, 3, 2}}));
    // Each 0xAARRGGBB pixel becomes the bytes red, green, blue, 255: 0xFF102030 turns into 0x10,
    // 0x20, 0x30, 255.
    const std::vector<uint8_t> expected = {0x10, 0x20, 0x30, 255, 0, 0, 0, 255, 0,    0,    0,    255,
                                           0,    0,    0,    255, 0, 0, 0, 255, 0xFF, 0xEE, 0xDD, 255};
    EXPECT_EQ(changes.rgba(), expected);
    // The same picture again gives no rectangles, and the bytes of the update before are dropped
    // as well.
    EXPECT_EQ(changes.update(picture), Regions{});
    EXPECT_TRUE(changes.rgba().empty());
}

TEST(PictureChanges, OnlyTheTilesThatChangedJoinedSideBySideInTheirBand) {
    // 10 x 7 in tiles of 4: bands of rows 0-3 and 4-6, tiles of columns 0-3, 4-7 and 8-9.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> changed; // pixels given another colour
        Regions regions;
    };
    // Pixel (5, 5) is in the second tile of the second band, so its rectangle starts at (4, 4) and
    // is only 7 - 4 = 3 rows high. Neighbours join along a band, never across two bands.
    const Case cases[] = {
        {"one pixel", {{5, 5}}, {{4, 4, 4, 3}}},
        {"the narrow tile at the right edge", {{9, 0}}, {{8, 0, 2, 4}}},
        {"two tiles side by side", {{3, 1}, {4, 2}}, {{0, 0, 8, 4}}},
        {"two tiles apart", {{0, 6}, {9, 6}}, {{0, 4, 4, 3}, {8, 4, 2, 3}}},
        {"one tile in each band", {{2, 3}, {2, 4}}, {{0, 0, 4, 4}, {0, 4, 4, 3}}},
        {"the whole band", {{0, 0}, {5, 0}, {9, 3}}, {{0, 0, 10, 4}}},
    };
    for (const Case& c : cases) {
        PictureChanges changes(4);
        Image picture = plain(10, 7, 0x000000);
        // Makes this picture the one to compare with; without it the next update would return the
        // whole picture. The image is then changed in place, so the comparison needs pixels kept
        // from this call, not a reference to it.
        changes.update(picture);
        for (const auto& [x, y] : c.changed)
            picture.row(y)[x] = 0xFF0000FF;
        EXPECT_EQ(changes.update(picture), c.regions) << c.what;
        size_t bytes = 0;
        // The rectangles' pixels follow one another in a single buffer at 4 bytes each: "two tiles
        // apart" gives 4 * 3 * 4 + 2 * 3 * 4 = 72 bytes.
        for (const Region& r : c.regions)
            bytes += size_t(r.width * r.height * 4);
        EXPECT_EQ(changes.rgba().size(), bytes) << c.what;
        EXPECT_EQ(changes.update(picture), Regions{}) << c.what << ": the change is handed out once";
    }
}

TEST(PictureChanges, ARectanglesPixelsComeRowByRowFromItsCorner) {
    PictureChanges changes(2);
    Image picture = plain(4, 4, 0x000000);
    changes.update(picture);
    picture.row(2)[2] = 0xFF010203;
    picture.row(3)[3] = 0xFF040506;
    EXPECT_EQ(changes.update(picture), (Regions{{2, 2, 2, 2}}));
    // The rectangle starts at (2, 2), so picture pixel (3, 3) is its fourth pixel, in bytes 12 to
    // 15.
    const std::vector<uint8_t> expected = {1, 2, 3, 255, 0, 0, 0, 255, 0, 0, 0, 255, 4, 5, 6, 255};
    EXPECT_EQ(changes.rgba(), expected);
}

TEST(PictureChanges, AChangeUndoneIsAChangeAgain) {
    PictureChanges changes(4);
    const Image before = plain(8, 4, 0x00FF00);
    Image after = before;
    after.row(0)[7] = 0xFFFFFFFF;
    changes.update(before);
    EXPECT_EQ(changes.update(after), (Regions{{4, 0, 4, 4}}));
    // Each update compares with the one just before it, not with the first, so going back reports
    // the same tile again.
    EXPECT_EQ(changes.update(before), (Regions{{4, 0, 4, 4}}));
    EXPECT_EQ(changes.rgba()[3 * 4 + 1], 0xFF) << "the green pixel is back where the white one was";
}

TEST(PictureChanges, AfterForgettingOrAtAnotherSizeEverythingDiffers) {
    PictureChanges changes(4);
    const Image picture = plain(5, 5, 0x123456);
    changes.update(picture);
    changes.forget();
    // Five rows span two bands, yet a picture handed out whole comes as one rectangle, not one for
    // each band.
    EXPECT_EQ(changes.update(picture), (Regions{{0, 0, 5, 5}}));
    EXPECT_EQ(changes.update(plain(6, 5, 0x123456)), (Regions{{0, 0, 6, 5}}));
    EXPECT_EQ(changes.update(Image()), Regions{}) << "an empty picture has nothing to paint";
    // The empty picture took the place of the remembered one, so the same 6 x 5 picture as two
    // updates ago is new again.
    EXPECT_EQ(changes.update(plain(6, 5, 0x123456)), (Regions{{0, 0, 6, 5}}));
}

} // namespace
} // namespace vsc::test
