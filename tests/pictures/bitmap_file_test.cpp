// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <vector>

#include "pictures/bitmap_file.h"

namespace vsc::test {
namespace {

// A bitmap file written by hand: 40-byte header, rows padded to four bytes.
std::vector<unsigned char> bitmap(int width, int height, int depth, bool topDown, uint32_t compression = 0) {
    const int stride = (width * depth + 31) / 32 * 4;
    const int rows = height < 0 ? -height : height;
    const uint32_t pixelsAt = 54;
    std::vector<unsigned char> b(pixelsAt + size_t(stride) * size_t(rows), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, uint32_t(b.size()));
    put32(10, pixelsAt);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(topDown ? -height : height));
    b[26] = 1;
    b[28] = static_cast<unsigned char>(depth);
    put32(30, compression);
    // Each pixel a colour of its own, so a swapped row or channel shows. Shallower kinds, which
    // only need to be turned away, keep their zero bytes.
    for (int r = 0; r < rows && depth >= 24; ++r)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &b[pixelsAt + size_t(r) * size_t(stride) + size_t(x * depth / 8)];
            p[0] = static_cast<unsigned char>(10 * x + 1); // blue
            p[1] = static_cast<unsigned char>(20 * r + 2); // green
            p[2] = static_cast<unsigned char>(x + r + 3);  // red
        }
    return b;
}

Image decode(const std::vector<unsigned char>& b) {
    Image image;
    if (!decodePlainBitmap(b.data(), b.size(), image))
        return {};
    return image;
}

// The colour bitmap() gives the pixel at (x, row) counted from the top of the picture.
Pixel expectedPixel(int x, int fromTop, int height, bool topDown) {
    const int r = topDown ? fromTop : height - 1 - fromTop; // the row's place in the file
    const auto byte = [](int v) { return static_cast<Pixel>(static_cast<unsigned char>(v)); };
    return 0xFF000000u | byte(x + r + 3) << 16 | byte(20 * r + 2) << 8 | byte(10 * x + 1);
}

TEST(PlainBitmaps, DecodeEveryPixelInPlace) {
    struct Case {
        int width, height, depth;
        bool topDown;
    };
    const Case cases[] = {{3, 2, 24, false}, {3, 2, 24, true},      {32, 32, 24, false}, {5, 7, 32, false},
                          {1, 1, 24, false}, {231, 315, 24, false}, {35, 36, 24, true},  {5, 3, 24, false},
                          {6, 3, 24, false}, {7, 2, 24, true},      {10, 1, 24, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " depth " +
                     std::to_string(c.depth) + (c.topDown ? " top-down" : ""));
        const Image ours = decode(bitmap(c.width, c.height, c.depth, c.topDown));
        ASSERT_EQ(ours.width, c.width);
        ASSERT_EQ(ours.height, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(ours.pixel(x, y), expectedPixel(x, y, c.height, c.topDown)) << x << "," << y;
    }
}

// A picture of the same size goes into the pixels already there; a failed decode leaves them.
TEST(PlainBitmaps, ReuseThePixelStoreAndLeaveItOnFailure) {
    Image into;
    const auto first = bitmap(4, 3, 24, false);
    ASSERT_TRUE(decodePlainBitmap(first.data(), first.size(), into));
    const Pixel* store = into.pixels.data();
    const auto other = bitmap(4, 3, 24, true);
    ASSERT_TRUE(decodePlainBitmap(other.data(), other.size(), into));
    EXPECT_EQ(into.pixels.data(), store);
    EXPECT_EQ(into.pixel(0, 0), expectedPixel(0, 0, 3, true));
    const Image before = into;
    auto truncated = bitmap(4, 3, 24, false);
    truncated.pop_back();
    EXPECT_FALSE(decodePlainBitmap(truncated.data(), truncated.size(), into));
    EXPECT_EQ(into, before);
}

TEST(PlainBitmaps, LeaveEverythingElseToTheGeneralReader) {
    auto truncated = bitmap(4, 4, 24, false);
    truncated.pop_back();
    auto notBm = bitmap(4, 4, 24, false);
    notBm[1] = 'X';
    auto pixelsPastTheEnd = bitmap(4, 4, 24, false);
    pixelsPastTheEnd[10] = 0xFF;
    auto lowestHeight = bitmap(4, 4, 24, true);
    for (int i = 0; i < 4; ++i)
        lowestHeight[22 + size_t(i)] = i == 3 ? 0x80 : 0; // -2147483648
    const std::vector<unsigned char> cases[] = {
        truncated,
        notBm,
        pixelsPastTheEnd,
        lowestHeight,
        bitmap(4, 4, 8, false),
        bitmap(4, 4, 16, false),
        bitmap(4, 4, 32, false, 3),
        bitmap(0, 4, 24, false),
        bitmap(4, 0, 24, false),
        {},
        {'B', 'M'},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(decode(c).isNull());
}

} // namespace
} // namespace vsc::test
