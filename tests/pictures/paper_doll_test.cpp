// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "pictures/paper_doll.h"

namespace vsc::test {
namespace {

// Takes the colour as 0xRRGGBB and sets the top byte, so the picture is opaque; rgb() masks that
// byte off again, which lets the tests write expected colours without it.
Image solid(int w, int h, Pixel colour) { return Image(w, h, 0xFF000000u | colour); }

Pixel rgb(const PaperDoll& doll, int x, int y) { return doll.image().pixel(x, y) & 0xFFFFFFu; }

TEST(IconRule, CentresOnTheCellTruncatingTowardZero) {
    struct Case {
        int size;
        int offset; // from the cell's corner
    };
    // The offset is (34 - size) / 2 in integer division. Odd sizes above 34 show the rounding: 35
    // gives -1 / 2 = 0 and 37 gives -3 / 2 = -1, where rounding down would give -1 and -2.
    const Case cases[] = {{32, 1}, {34, 0}, {35, 0}, {36, -1}, {37, -1}, {30, 2}, {1, 16}, {50, -8}};
    for (const Case& c : cases) {
        PaperDoll doll;
        doll.setBackground(solid(231, 315, 0xFFFFFF), "statcalc.bmp");
        doll.drawIcon(solid(c.size, c.size, 0x123456), "icon.bmp", 103, 10);
        // The background is logged too, as entry 0, so the icon is entry 1; the assertion stops
        // the test before a shorter list is indexed.
        ASSERT_EQ(doll.drawings().size(), 2u);
        EXPECT_EQ(doll.drawings()[1], (DollDrawing{"icon.bmp", 103 + c.offset, 10 + c.offset})) << c.size;
        EXPECT_EQ(rgb(doll, 103 + c.offset, 10 + c.offset), 0x123456u) << c.size;
    }
}

TEST(IconRule, MagentaLeavesTheBackgroundVisible) {
    PaperDoll doll;
    doll.setBackground(solid(231, 315, 0x00FF00), "statcalc.bmp");
    Image icon = solid(32, 32, 0xFF00FF);
    // One blue pixel in an otherwise magenta icon. A 32-pixel icon sits 1 pixel in from the cell's
    // corner at (55, 35), so icon pixel (5, 5) lands on (61, 41).
    icon.row(5)[5] = 0xFF0000FF;
    doll.drawIcon(icon, "ring.bmp", 55, 35);
    EXPECT_EQ(rgb(doll, 56, 36), 0x00FF00u);
    EXPECT_EQ(rgb(doll, 61, 41), 0x0000FFu);
}

TEST(IconRule, AnEmptyPictureDrawsNothingAndOverhangsAreClipped) {
    PaperDoll doll;
    doll.setBackground(solid(231, 315, 0), "statcalc.bmp");
    doll.drawIcon(Image(), "none.bmp", 10, 10);
    // Only the background's entry is there: an empty picture isn't logged either.
    EXPECT_EQ(doll.drawings().size(), 1u);
    doll.drawIcon(solid(300, 400, 0xABCDEF), "huge.bmp", 188, 166); // reaches far outside
    EXPECT_EQ(doll.image().width, 231);
    EXPECT_EQ(doll.image().height, 315);
    EXPECT_EQ(rgb(doll, 230, 314), 0xABCDEFu);
}

// A player's own icon wider than 60 pixels sticks out to the left of the belt and ring 3 cells
// (x = 13): only the part on the picture is drawn, column for column, and nothing wraps round
// onto the row above.
TEST(IconRule, AnIconStickingOutToTheLeftIsCutAtTheEdge) {
    struct Case {
        int width;
        int cellY;
    };
    for (const Case& c : {Case{62, 164}, Case{70, 115}, Case{200, 164}}) {
        PaperDoll doll;
        doll.setBackground(solid(231, 315, 0x000000), "statcalc.bmp");
        Image icon(c.width, 2);
        // Each column gets its own number plus one as its colour, so a pixel read back tells which
        // icon column it came from, and 0 can only be the background.
        for (int x = 0; x < c.width; ++x)
            icon.row(0)[x] = icon.row(1)[x] = 0xFF000000u | static_cast<Pixel>(x + 1);
        doll.drawIcon(icon, "wide.bmp", 13, c.cellY);
        // Widths 62, 70 and 200 give -1, -5 and -70. The log keeps this position uncut, though the
        // columns left of 0 aren't drawn.
        const int x0 = 13 + (34 - c.width) / 2; // below 0
        const int y0 = c.cellY + 16;
        ASSERT_LT(x0, 0);
        EXPECT_EQ(doll.drawings().back(), (DollDrawing{"wide.bmp", x0, y0}));
        // Picture column 0 shows icon column -x0; the last column on the picture, the icon's last.
        EXPECT_EQ(rgb(doll, 0, y0), static_cast<Pixel>(-x0 + 1)) << c.width;
        const int lastX = std::min(230, x0 + c.width - 1);
        EXPECT_EQ(rgb(doll, lastX, y0), static_cast<Pixel>(lastX - x0 + 1)) << c.width;
        // With rows stored one after another, a pixel written at column -1 of row y0 would land
        // here, in the last column of the row above.
        EXPECT_EQ(rgb(doll, 230, y0 - 1), 0u) << "the row above stays as it was";
        if (lastX < 230) {
            EXPECT_EQ(rgb(doll, lastX + 1, y0), 0u);
        }
    }
}

TEST(PaperDoll, ANewBackgroundStartsTheLogAgain) {
    PaperDoll doll;
    EXPECT_TRUE(doll.drawings().empty());
    doll.setBackground(solid(231, 315, 0), "statcalc.bmp");
    doll.drawIcon(solid(32, 32, 1), "a.bmp", 0, 0);
    // Setting a background clears the earlier entries and then logs itself at (0, 0), so the list
    // holds one entry, not three.
    doll.setBackground(solid(231, 315, 0), "statcalc.bmp");
    ASSERT_EQ(doll.drawings().size(), 1u);
    EXPECT_EQ(doll.drawings()[0], (DollDrawing{"statcalc.bmp", 0, 0}));
}

TEST(PaperDoll, WithoutItsLogItDrawsButListsNothing) {
    PaperDoll doll;
    // Set before the background, so that neither it nor the icons are listed; the pixel check
    // below shows that drawing itself goes on.
    doll.setLogging(false);
    doll.setBackground(solid(231, 315, 0), "statcalc.bmp");
    for (int i = 0; i < 100; ++i)
        doll.drawIcon(solid(32, 32, 0x0000FF), "ring.bmp", 55, 35);
    EXPECT_TRUE(doll.drawings().empty());
    EXPECT_EQ(rgb(doll, 56, 36), 0x0000FFu);
}

// Copies share one picture until one of them draws; the drawing shows in that copy alone.
TEST(PaperDoll, CopiesShareThePictureUntilOneDraws) {
    PaperDoll first;
    first.setBackground(solid(231, 315, 0x00FF00), "statcalc.bmp");
    PaperDoll second = first;
    EXPECT_TRUE(second.sharesPictureWith(first));
    second.drawIcon(solid(32, 32, 0x0000FF), "ring.bmp", 55, 35);
    EXPECT_FALSE(second.sharesPictureWith(first));
    EXPECT_EQ(rgb(first, 56, 36), 0x00FF00u);
    EXPECT_EQ(rgb(second, 56, 36), 0x0000FFu);
    // The log parts along with the picture: the copy starts with the background's entry and adds
    // the icon to its own list alone.
    EXPECT_EQ(first.drawings().size(), 1u);
    EXPECT_EQ(second.drawings().size(), 2u);
    EXPECT_FALSE(first == second);
    PaperDoll third = second;
    EXPECT_TRUE(third == second);
}

TEST(PaperDoll, ABackgroundThatCannotBeLoadedLeavesEverything) {
    // Holds no pictures, so loading the background from it must throw.
    MemoryPictures none;
    PaperDoll doll;
    doll.setBackground(solid(231, 315, 0x00FF00), "statcalc.bmp");
    doll.drawIcon(solid(32, 32, 0x0000FF), "ring.bmp", 55, 35);
    // A copy stays as it was if the doll is drawn on later, so it can serve as the state to
    // compare with after the throw.
    const PaperDoll before = doll;
    EXPECT_THROW(doll.loadBackground(none, "statcalc.bmp"), PictureError);
    EXPECT_TRUE(doll == before);
}

} // namespace
} // namespace vsc::test
