/*
 * Checks the plain bitmap decoder against Qt's own reader and against files it has to turn away.
 * Most files are built byte by byte in memory by one helper, so a test can set the size, depth,
 * row order and compression, or spoil single bytes afterwards. Accepted files must give the same
 * image as Qt, and refused ones a null image.
 */
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

#include "catalogue/bitmap_file.h"

namespace vsc::test {
namespace {

// A bitmap file written by hand: 40-byte header, rows padded to four bytes.
std::vector<unsigned char> bitmap(int width, int height, int depth, bool topDown, uint32_t compression = 0) {
    // Rounds a row up to whole groups of 32 bits. Three pixels at 24 bits are 72 bits, which gives
    // 12 bytes: 9 of colour and 3 of padding.
    const int stride = (width * depth + 31) / 32 * 4;
    const int rows = height < 0 ? -height : height;
    // The 14-byte file header and the 40-byte info header.
    const uint32_t pixelsAt = 54;
    std::vector<unsigned char> b(pixelsAt + size_t(stride) * size_t(rows), 0);
    // Writes the lowest byte first, as the format asks, whatever the machine's own byte order.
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
    // A negative height marks rows stored from the top down.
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

QImage decode(const std::vector<unsigned char>& b) { return decodePlainBitmap(b.data(), b.size()); }

TEST(PlainBitmaps, DecodeLikeQtsOwnReader) {
    struct Case {
        int width, height, depth;
        bool topDown;
    };
    // The widths at 24 bits cover every amount of row padding: none for 32 pixels, one byte for 5,
    // two for 6 and three for 7.
    const Case cases[] = {{3, 2, 24, false}, {3, 2, 24, true}, {32, 32, 24, false}, {5, 7, 32, false},
                          {1, 1, 24, false}, {231, 315, 24, false}, {35, 36, 24, true},
                          {5, 3, 24, false}, {6, 3, 24, false}, {7, 2, 24, true}, {10, 1, 24, false}};
    for (const Case& c : cases) {
        const auto bytes = bitmap(c.width, c.height, c.depth, c.topDown);
        const QImage ours = decode(bytes);
        // Images of different formats do not compare equal, so Qt's is brought to the decoder's
        // format first.
        const QImage qts = QImage::fromData(bytes.data(), int(bytes.size())).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(qts.isNull());
        ASSERT_EQ(ours.size(), QSize(c.width, c.height)) << c.width << "x" << c.height;
        EXPECT_EQ(ours, qts) << c.width << "x" << c.height << " depth " << c.depth << (c.topDown ? " top-down" : "");
    }
}

TEST(PlainBitmaps, ReadsWhatQtWrites) {
    QImage original(34, 33, QImage::Format_RGB32);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgb(x * 7, y * 5, (x ^ y) * 3));
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(original.save(&buffer, "BMP"));
    const QImage ours = decodePlainBitmap(reinterpret_cast<const unsigned char*>(file.constData()), size_t(file.size()));
    EXPECT_EQ(ours, original);
}

TEST(PlainBitmaps, LeaveEverythingElseToTheGeneralReader) {
    // One byte short of the 102 that the headers and four rows of 12 bytes need.
    auto truncated = bitmap(4, 4, 24, false);
    truncated.pop_back();
    auto notBm = bitmap(4, 4, 24, false);
    notBm[1] = 'X';
    auto pixelsPastTheEnd = bitmap(4, 4, 24, false);
    // The pixels now start at byte 255 of a file of 102.
    pixelsPastTheEnd[10] = 0xFF;
    auto lowestHeight = bitmap(4, 4, 24, true);
    // The lowest 32-bit height has no positive counterpart, so a decoder cannot simply negate it
    // to count the rows.
    for (int i = 0; i < 4; ++i)
        lowestHeight[22 + size_t(i)] = i == 3 ? 0x80 : 0; // -2147483648
    const std::vector<unsigned char> cases[] = {
        truncated, notBm, pixelsPastTheEnd, lowestHeight,
        bitmap(4, 4, 8, false), bitmap(4, 4, 16, false), bitmap(4, 4, 32, false, 3),
        bitmap(0, 4, 24, false), bitmap(4, 0, 24, false), {}, {'B', 'M'},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(decode(c).isNull());
}

} // namespace
} // namespace vsc::test
