// SPDX-License-Identifier: GPL-3.0-or-later
// A player's picture set may hold palette bitmaps, or PNG files under the pictures' names:
// vanthir-sheet reads them to the pixels Qt's reader reads them to.
#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <vector>

#include "headless/sheet_run.h"
#include "pictures/palette_bitmap.h"
#include "pictures/png_file.h"

namespace vsc::test {
namespace {

QByteArray pngOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "PNG"));
    return bytes;
}

// A picture whose every pixel differs from its neighbours in each channel, and whose alpha runs
// from clear to opaque.
QImage pattern() {
    QImage picture(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 7, y * 11, (x * y * 5) % 256, (x * 13 + y * 3) % 256));
    return picture;
}

TEST(PngPictures, EveryKindReadsToThePixelsQtReadsItTo) {
    const struct {
        const char* kind;
        QImage::Format format;
    } kinds[] = {
        {"8-bit RGB", QImage::Format_RGB32},
        {"8-bit RGB and alpha", QImage::Format_ARGB32},
        {"palette", QImage::Format_Indexed8},
        {"grey", QImage::Format_Grayscale8},
        {"16-bit grey", QImage::Format_Grayscale16},
        {"16-bit RGB and alpha", QImage::Format_RGBA64},
        {"one bit", QImage::Format_Mono},
    };
    for (const auto& k : kinds) {
        const QByteArray png = pngOf(pattern().convertToFormat(k.format));
        const QImage theirs = QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(theirs.isNull()) << k.kind;
        Image ours;
        ASSERT_TRUE(
            decodePng(reinterpret_cast<const unsigned char*>(png.constData()), size_t(png.size()), ours))
            << k.kind;
        ASSERT_EQ(ours.width, theirs.width()) << k.kind;
        ASSERT_EQ(ours.height, theirs.height()) << k.kind;
        int differing = 0;
        for (int y = 0; y < ours.height; ++y)
            for (int x = 0; x < ours.width; ++x)
                differing += ours.pixel(x, y) != theirs.pixel(x, y);
        EXPECT_EQ(differing, 0) << k.kind;
    }
}

// The bytes of a palette bitmap, laid out by hand: `indices` row by row from the top.
struct PaletteBitmap {
    int depth = 8;
    int width = 0;
    int height = 0;
    bool topDown = false;
    uint32_t headerSize = 40;
    std::vector<uint32_t> palette; // 0xRRGGBB; written whole, the header says how many when not all
    std::vector<int> indices;
    uint32_t compression = 0;

    std::string bytes() const {
        std::string out;
        const auto put = [&](uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                out += char(v >> (8 * i) & 0xFF);
        };
        const size_t stride = (size_t(width) * size_t(depth) + 31) / 32 * 4;
        const uint32_t pixelsAt = 14 + headerSize + uint32_t(palette.size()) * 4;
        out += "BM";
        put(pixelsAt + uint32_t(stride) * uint32_t(height), 4);
        put(0, 4);
        put(pixelsAt, 4);
        put(headerSize, 4);
        put(uint32_t(width), 4);
        put(uint32_t(topDown ? -height : height), 4);
        put(1, 2);
        put(uint32_t(depth), 2);
        put(compression, 4);
        put(uint32_t(stride) * uint32_t(height), 4);
        put(3780, 4);
        put(3780, 4);
        put(palette.size() == (size_t(1) << depth) ? 0 : uint32_t(palette.size()), 4);
        put(0, 4);
        out.resize(14 + headerSize, '\0');
        for (uint32_t colour : palette)
            put(colour, 4);
        for (int row = 0; row < height; ++row) {
            const int y = topDown ? row : height - 1 - row;
            std::string line(stride, '\0');
            for (int x = 0; x < width; ++x) {
                const size_t bit = size_t(x) * size_t(depth);
                line[bit / 8] =
                    char(uint8_t(line[bit / 8]) | indices[size_t(y * width + x)] << (8 - depth - bit % 8));
            }
            out += line;
        }
        return out;
    }
};

PaletteBitmap paletteCase(int depth, int width, int height, bool topDown, uint32_t headerSize,
                          size_t colours) {
    PaletteBitmap b{depth, width, height, topDown, headerSize, {}, {}};
    for (size_t i = 0; i < colours; ++i)
        b.palette.push_back(uint32_t((i * 0x3B1F05 + 0x102030) & 0xFFFFFF));
    for (int i = 0; i < width * height; ++i)
        b.indices.push_back(int((size_t(i) * 7 + size_t(i / width)) % colours));
    return b;
}

Image ours(const std::string& bytes, bool* read) {
    Image picture;
    *read = decodePaletteBitmap(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), picture);
    return picture;
}

TEST(PaletteBitmaps, EveryDepthAndLayoutReadsToThePixelsQtReadsItTo) {
    // Widths that end inside a byte and inside a word; palettes whole and cut short; rows from the
    // bottom (the usual) and from the top; the shortest header and the newest.
    const PaletteBitmap cases[] = {
        paletteCase(1, 13, 5, false, 40, 2),  paletteCase(1, 33, 3, true, 124, 2),
        paletteCase(4, 7, 6, false, 40, 16),  paletteCase(4, 9, 4, true, 40, 5),
        paletteCase(4, 3, 3, false, 108, 16), paletteCase(8, 5, 7, false, 40, 256),
        paletteCase(8, 11, 2, true, 40, 37),  paletteCase(8, 1, 1, false, 124, 1),
    };
    for (const PaletteBitmap& c : cases) {
        const std::string what = std::to_string(c.depth) + " bits, " + std::to_string(c.width) + " x " +
                                 std::to_string(c.height) + (c.topDown ? " from the top" : "") + ", header " +
                                 std::to_string(c.headerSize) + ", " + std::to_string(c.palette.size()) +
                                 " colours";
        const std::string bytes = c.bytes();
        const QImage theirs =
            QImage::fromData(QByteArray::fromStdString(bytes), "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(theirs.isNull()) << what;
        bool read = false;
        const Image picture = ours(bytes, &read);
        ASSERT_TRUE(read) << what;
        ASSERT_EQ(picture.width, theirs.width()) << what;
        ASSERT_EQ(picture.height, theirs.height()) << what;
        int differing = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                differing += picture.pixel(x, y) != theirs.pixel(x, y);
                // Worked out by hand from the case: the colour of the index laid at (x, y).
                differing += picture.pixel(x, y) !=
                             (0xFF000000u | c.palette[size_t(c.indices[size_t(y * c.width + x)])]);
            }
        EXPECT_EQ(differing, 0) << what;
    }
}

// What the reader leaves alone: a compressed bitmap, rows cut short, a pixel past the palette.
TEST(PaletteBitmaps, WhatIsNotAWholeUncompressedPaletteBitmapIsLeftAlone) {
    PaletteBitmap compressed = paletteCase(8, 4, 4, false, 40, 16);
    compressed.compression = 1;
    PaletteBitmap pastThePalette = paletteCase(4, 4, 4, false, 40, 3);
    pastThePalette.indices[5] = 3;
    const std::string whole = paletteCase(8, 8, 8, false, 40, 256).bytes();
    for (const std::string& bytes : {compressed.bytes(), pastThePalette.bytes(),
                                     whole.substr(0, whole.size() - 1), whole.substr(0, 14 + 40 + 100)}) {
        Image into(2, 2, 0xFF010203u);
        EXPECT_FALSE(
            decodePaletteBitmap(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), into));
        EXPECT_EQ(into, Image(2, 2, 0xFF010203u));
    }
}

// Bytes cut short, or that only start like a PNG, are no picture, and `into` keeps what it held.
TEST(PngPictures, APngCutShortIsNoPicture) {
    const QByteArray png = pngOf(pattern());
    for (const qsizetype keep : {qsizetype(8), qsizetype(40), png.size() / 2, png.size() - 13}) {
        Image into(2, 2, 0xFF010203u);
        EXPECT_FALSE(decodePng(reinterpret_cast<const unsigned char*>(png.constData()), size_t(keep), into))
            << keep;
        EXPECT_EQ(into, Image(2, 2, 0xFF010203u)) << keep;
    }
}

// The background and an icon of the set as PNG files under their bitmap names: the paper doll is
// drawn as from the bitmaps; a PNG cut short is the picture's own message and nothing else.
TEST(PngPictures, APictureSetOfPngFilesDrawsTheSamePaperDoll) {
    PictureCopy asPng;
    for (const char* name : {"statcalc.bmp", "images/cap001.bmp"}) {
        const QString path = QString::fromStdString(asPng.file(name));
        const QImage bitmap(path, "BMP");
        ASSERT_FALSE(bitmap.isNull()) << name;
        ASSERT_TRUE(bitmap.save(path, "PNG")) << name;
        ASSERT_TRUE(bytesOf(path).startsWith("\x89PNG")) << name;
    }
    SheetFolder folder;
    const SheetResult fromPng =
        folder.run({"--pictures", QString::fromStdString(asPng.path()), "--paper-doll", "png.png", "--json"});
    EXPECT_EQ(fromPng.exitCode, 0) << fromPng.err.toStdString();
    const SheetResult fromBitmaps = folder.run(
        {"--pictures", QString::fromStdString(generatedPictures()), "--paper-doll", "bmp.png", "--json"});
    EXPECT_EQ(fromBitmaps.exitCode, 0);
    EXPECT_EQ(fromPng.json()["paperDoll"], fromBitmaps.json()["paperDoll"]);
    EXPECT_EQ(QImage(folder.file("png.png")), QImage(folder.file("bmp.png")));

    QFile background(QString::fromStdString(asPng.file("statcalc.bmp")));
    ASSERT_TRUE(background.open(QIODevice::ReadWrite));
    ASSERT_TRUE(background.resize(background.size() / 2));
    background.close();
    const SheetResult cut = folder.run({"--pictures", QString::fromStdString(asPng.path())});
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_EQ(cut.errLines(), QStringList{"Cannot open file statcalc.bmp"});
}

// The background as an 8-bit palette bitmap, as an older picture set has it: the paper doll is
// drawn on its colours.
TEST(PaletteBitmaps, APictureSetOfPaletteBitmapsDrawsInTheirColours) {
    PictureCopy asPalette;
    SheetFolder folder;
    ASSERT_EQ(folder
                  .run({"--pictures", QString::fromStdString(generatedPictures()), "--doll", "120,20",
                        "--paper-doll", "bmp.png"})
                  .exitCode,
              0);
    const QString background = QString::fromStdString(asPalette.file("statcalc.bmp"));
    const QImage inColours = QImage(background, "BMP").convertToFormat(QImage::Format_Indexed8);
    ASSERT_TRUE(inColours.save(background, "BMP"));
    ASSERT_EQ(bytesOf(background).at(28), 8) << "an 8-bit bitmap";
    const SheetResult fromPalette = folder.run({"--pictures", QString::fromStdString(asPalette.path()),
                                                "--doll", "120,20", "--paper-doll", "palette.png"});
    EXPECT_EQ(fromPalette.exitCode, 0) << fromPalette.err.toStdString();
    // The helm taken off: its cell shows the background.
    EXPECT_EQ(QImage(folder.file("palette.png")).pixel(120, 27), inColours.pixel(120, 27));
    EXPECT_NE(QImage(folder.file("palette.png")), QImage(folder.file("bmp.png")));
}

} // namespace
} // namespace vsc::test
