/*
 * Pins down where an icon lands in the doll's image, which pixels it changes and what the drawing
 * log records. The tests set a background before drawing, since it gives the image its 231 x 315
 * size and becomes entry 0 of the log. An icon then adds an entry with its final position, not the
 * cell corner passed in.
 */
#include <gtest/gtest.h>

#include "catalogue/paper_doll.h"

namespace vsc::test {
namespace {

QImage solid(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

TEST(IconRule, CentresOnTheCellTruncatingTowardZero) {
    struct Case {
        int size;
        int offset; // from the cell's corner
    };
    // The offset is (34 - size) / 2 with integer division: 35 gives -1 / 2 = 0 and 37 gives -3 / 2
    // = -1, where rounding down would give -1 and -2.
    const Case cases[] = {{32, 1}, {34, 0}, {35, 0}, {36, -1}, {37, -1}, {30, 2}, {1, 16}, {50, -8}};
    for (const Case& c : cases) {
        PaperDoll doll;
        doll.setBackground(solid(231, 315, 0xFFFFFF), "statcalc.bmp");
        doll.drawIcon(solid(c.size, c.size, 0x123456), "icon.bmp", 103, 10);
        ASSERT_EQ(doll.drawings().size(), 2u);
        EXPECT_EQ(doll.drawings()[1], (DollDrawing{"icon.bmp", 103 + c.offset, 10 + c.offset})) << c.size;
        EXPECT_EQ(doll.image().pixel(103 + c.offset, 10 + c.offset) & 0xFFFFFF, 0x123456u) << c.size;
    }
}

TEST(IconRule, MagentaLeavesTheBackgroundVisible) {
    PaperDoll doll;
    doll.setBackground(solid(231, 315, 0x00FF00), "statcalc.bmp");
    QImage icon = solid(32, 32, 0xFF00FF);
    icon.setPixel(5, 5, 0xFF0000FF);
    doll.drawIcon(icon, "ring.bmp", 55, 35);
    EXPECT_EQ(doll.image().pixel(56, 36) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(doll.image().pixel(61, 41) & 0xFFFFFF, 0x0000FFu);
}

TEST(IconRule, AnEmptyPictureDrawsNothingAndOverhangsAreClipped) {
    PaperDoll doll;
    doll.setBackground(solid(231, 315, 0), "statcalc.bmp");
    doll.drawIcon(QImage(), "none.bmp", 10, 10);
    EXPECT_EQ(doll.drawings().size(), 1u);
    // Offsets are -133 and -183, so the picture starts at (55, -17) and still covers the last
    // pixel (230, 314).
    doll.drawIcon(solid(300, 400, 0xABCDEF), "huge.bmp", 188, 166); // reaches far outside
    EXPECT_EQ(doll.image().size(), QSize(231, 315));
    EXPECT_EQ(doll.image().pixel(230, 314) & 0xFFFFFF, 0xABCDEFu);
}

TEST(PaperDoll, ANewBackgroundStartsTheLogAgain) {
    PaperDoll doll;
    EXPECT_TRUE(doll.drawings().empty());
    doll.setBackground(solid(231, 315, 0), "statcalc.bmp");
    doll.drawIcon(solid(32, 32, 1), "a.bmp", 0, 0);
    doll.setBackground(solid(231, 315, 0), "statcalc.bmp");
    ASSERT_EQ(doll.drawings().size(), 1u);
    EXPECT_EQ(doll.drawings()[0], (DollDrawing{"statcalc.bmp", 0, 0}));
}

} // namespace
} // namespace vsc::test
